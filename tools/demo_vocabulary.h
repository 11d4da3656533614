#pragma once

#include <span>

namespace palvik::tools {

// Word lists of the demo register: everything a small Estonian office would hold around 2013.
// Texts are UTF-8.

struct ModelDef {
    const char* maker;
    const char* model;
};

// Which software a new asset of the class gets; classes with a plan keep software accounts.
enum class SoftwarePlan { None, Workstation, Server };

struct ClassDef {
    const char* name;
    SoftwarePlan plan;
    bool active; // PV_Klass.Aktiivne
    int weight;  // share of the assets
    std::span<const char* const> parameters;
    std::span<const ModelDef> models;
    std::span<const char* const> sellers;
    const char* hostPrefix; // network name part; nullptr for devices without an address
    int priceMin;           // euros
    int priceMax;
    int warrantyYears;
    int maintenancePercent;
};

enum class SoftwareRole { System, Office, Security, Tool, Accounting, Design, Admin, Server };

struct SoftwareDef {
    const char* name;
    SoftwareRole role;
    bool unlimited; // free or site licence: one acquisition of -1
    bool active;
    const char* comment;
};

struct DepartmentDef {
    const char* name;
    int weight;
    std::span<const char* const> jobs;
    SoftwareRole extra; // titles this department adds to its workstations
};

struct CityDef {
    const char* name;
    const char* code; // network name prefix
    int weight;
    std::span<const char* const> buildings;
};

// The first class is the register's own first row "Grupeerimata".
std::span<const ClassDef> demoClasses();
// Title IDs are positions in demoSoftware(), counted from 1.
std::span<const SoftwareDef> demoSoftware();
namespace title {
inline constexpr int WindowsXp = 1, Windows7 = 2, Windows8 = 3, Office2007 = 4, Office2010 = 5,
                     LibreOffice = 6, Nod32 = 7, Directo = 14, MeritPalk = 15, Photoshop = 16,
                     AutoCad = 17, Visio = 18, TeamViewer = 19, Project = 20, WindowsServer = 21,
                     UbuntuServer = 22, SqlServer = 23, VSphere = 24, FileSecurity = 25,
                     Archive = 26, SevenZip = 12;
} // namespace title
std::span<const DepartmentDef> demoDepartments();
std::span<const CityDef> demoCities();
struct StaffDef {
    const char* name;
    int department; // index into demoDepartments()
    const char* job;
};
// The first users of every demo register, so that even a small one shows all Estonian letters.
std::span<const StaffDef> keyStaff();
std::span<const char* const> firstNames();
std::span<const char* const> surnames();
// Values offered for a parameter name; never empty.
std::span<const char* const> parameterValues(const char* parameter);

std::span<const char* const> movementReasons();
std::span<const char* const> writeOffReasons();
std::span<const char* const> assetNotes();
std::span<const char* const> attachmentNames();

struct MaintenanceDef {
    const char* type;
    const char* reason;
    const char* action;
    bool scheduled;
};
std::span<const MaintenanceDef> maintenanceKinds();
std::span<const char* const> serviceCompanies();

} // namespace palvik::tools
