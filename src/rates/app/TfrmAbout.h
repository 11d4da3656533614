#pragma once

#include <QDialog>
#include <QUrl>

// The maker's addresses, left to us to choose.
namespace Tegija {
inline const QString kHomePage = QStringLiteral("https://www.palvik.ee/");
inline const QString kEmail = QStringLiteral("info@palvik.ee");
QUrl homePageUrl(const QString& appTitle);
QUrl mailUrl(const QString& appTitle);
} // namespace Tegija

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};
