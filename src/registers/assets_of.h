#pragma once

#include <QString>

class QWidget;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {

// The records whose assets an editor can show.
enum class AssetsOf { Klass, Tarkvara, Asukoht, Kasutaja, Osakond };

// Opens a new asset list that shows the assets of one record: those of the class, with the title
// installed, at the location or one below it (its path, or the path + " > " and more; "Ruum 10" is
// not below "Ruum 1"), with the user, or in the department named `name`.
// Returns the list page; nullptr when the asset list cannot be opened.
QWidget* showAssetsOf(app::TfrmMain& main, AssetsOf kind, const QString& name);

} // namespace palvik::registers
