#include "calc_style.h"

#include <QFontDatabase>

namespace calc {

namespace {

constexpr int kDimLevel = 30;
constexpr int kIconWidth = 24;

// Windows' default inactive caption colour; Qt's palette has no such role.
const QColor kInactiveCaption(0xBF, 0xCD, 0xDB);

} // namespace

QString calcFontFamily() {
    const QString tahoma = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(tahoma, Qt::CaseInsensitive))
        return tahoma;
    return QStringLiteral("DejaVu Sans");
}

QColor dimmed(const QColor& colour, int level) {
    auto blend = [level](int c) { return (c * level + 255 * (100 - level)) / 100; };
    return QColor(blend(colour.red()), blend(colour.green()), blend(colour.blue()));
}

QString calcStyleSheet(const QPalette& palette, const QString& fontFamily) {
    const QString face = palette.color(QPalette::Button).name();
    const QString text = palette.color(QPalette::WindowText).name();
    const QString highlight = palette.color(QPalette::Highlight).name();
    const QString selection = dimmed(palette.color(QPalette::Highlight), kDimLevel).name();
    const QString shadow = palette.color(QPalette::Mid).name();
    const QString font = QStringLiteral("font-family: \"%1\"; font-size: 8pt;").arg(fontFamily);

    QString sheet;
    sheet += QStringLiteral("QMenuBar { %1 }\n").arg(font);
    sheet += QStringLiteral("QMenu { %1 background: %2; color: %3; border: 1px solid %4;"
                            " padding: 1px; }\n")
                 .arg(font, face, text, shadow);
    // The left padding leaves the icon strip of the owner-drawn menus.
    sheet += QStringLiteral("QMenu::item { padding: 3px 24px 3px %1px;"
                            " border: 1px solid transparent; background: transparent; }\n")
                 .arg(kIconWidth + 8);
    sheet += QStringLiteral("QMenu::item:selected { background: %1; border: 1px solid %2;"
                            " color: %3; }\n")
                 .arg(selection, highlight, text);
    sheet += QStringLiteral("QMenu::item:disabled { color: %1; }\n").arg(kInactiveCaption.name());
    sheet += QStringLiteral("QMenu::separator { height: 1px; background: %1;"
                            " margin: 2px 2px 2px %2px; }\n")
                 .arg(shadow)
                 .arg(kIconWidth + 8);
    sheet += QStringLiteral("QMenu::indicator:checked { background: %1; border: 1px solid %2; }\n")
                 .arg(selection, highlight);
    sheet += QStringLiteral("QPushButton { %1 background: %2; border: 1px solid %3;"
                            " min-height: 22px; }\n")
                 .arg(font, face, shadow);
    sheet += QStringLiteral("QDialogButtonBox QPushButton { min-width: 72px; }\n");
    sheet += QStringLiteral("QPushButton:hover { background: %1; border: 1px solid %2; }\n")
                 .arg(selection, highlight);
    sheet += QStringLiteral("QPushButton:pressed { background: %1; }\n")
                 .arg(dimmed(palette.color(QPalette::Highlight), 2 * kDimLevel).name());
    sheet += QStringLiteral("QGroupBox { %1 border: 1px solid %2; margin-top: 8px;"
                            " padding-top: 4px; }\n")
                 .arg(font, shadow);
    sheet += QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 8px;"
                            " padding: 0 2px; }\n");
    return sheet;
}

} // namespace calc
