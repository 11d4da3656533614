#pragma once

#include <QString>

#include <array>
#include <vector>

namespace palvik::editors {

// The nine tabs of the asset editor, in their order on the page.
enum class AssetTab { Yld, Para, Tarkvara, Hooldus, Asukoht, Failid, Markmed, Maha, Inventuurid };
inline constexpr int kAssetTabCount = 9;

// 0: not loaded yet; 1: loaded and unchanged; 2: changed (or new) and written by the save.
enum class TabState { NotLoaded = 0, Loaded = 1, Changed = 2 };

// Child rows keep their grid row number: it is the stored order `Jrk`, gaps included.
struct ParameterRow {
    int jrk = 0;
    QString nimetus;
    QString vaartus;
};

// Dates are stored dates (0 = none).
struct MaintenanceRow {
    int jrk = 0;
    qint64 alates = 0;
    qint64 tahtaeg = 0;
    qint64 kuni = 0;
    QString tyyp;
    QString pohjus;
    QString tegevus;
    QString teostaja;
    bool korraline = false;
};

// Location and user by ID; the names are for showing only.
struct MovementRow {
    int jrk = 0;
    qint64 kuup = 0;
    qint64 asukohtId = 0;
    qint64 kasutajaId = 0;
    QString asukoht;
    QString kasutaja;
    QString osakond;
    QString alus;
};

struct FileRow {
    int jrk = 0;
    QString nimi;
};

struct SoftwareRow {
    qint64 id = 0;
    QString nimi;
    bool oem = false;
};

struct StocktakingRow {
    qint64 id = 0;
    qint64 algus = 0;
    qint64 lopp = 0;
    QString nimi;
    QString teostaja;
    bool olemas = false;
};

struct AssetGeneral {
    qint64 klassId = 0;
    QString klass; // the class name, for messages
    QString tootja;
    QString mudel;
    QString inventNr;
    QString seeriaNr;
    QString ostudokument;
    QString muuja;
    QString maksumus; // as typed, decimal comma
    QString valuuta;
    qint64 kuupOst = 0;
    qint64 kuupGarantii = 0;
};

struct WriteOff {
    bool maha = false;
    qint64 kuupMaha = 0;
    QString pohjus;
    QString dokument;
    bool havit = false;
    qint64 kuupHavit = 0;
    QString havitDokument;
};

// One asset as the editor holds it.
struct AssetRecord {
    // Greater than 0: the asset edited; 0: a new asset; negative: a new asset copied from -n.
    qint64 recordNr = 0;
    std::array<TabState, kAssetTabCount> tabs{};

    AssetGeneral general;
    QString ip;
    QString nimi;
    std::vector<ParameterRow> parameters;
    std::vector<MaintenanceRow> maintenance;
    std::vector<MovementRow> movements;
    std::vector<FileRow> files;
    std::vector<SoftwareRow> software; // installed titles only
    QString notes;
    WriteOff writeOff;

    bool isNew() const { return recordNr <= 0; }
    qint64 sourceId() const { return recordNr < 0 ? -recordNr : recordNr; }
    TabState state(AssetTab tab) const { return tabs[static_cast<int>(tab)]; }
    bool changed(AssetTab tab) const { return state(tab) == TabState::Changed; }
    void setState(AssetTab tab, TabState s) { tabs[static_cast<int>(tab)] = s; }
};

} // namespace palvik::editors
