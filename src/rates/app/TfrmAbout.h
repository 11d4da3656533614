#pragma once

#include <QDialog>
#include <QUrl>

// The maker's addresses, configured for the whole project by the build.
namespace Tegija {
QString homePage();
QString email();
QUrl homePageUrl(const QString& appTitle);
QUrl mailUrl(const QString& appTitle);
} // namespace Tegija

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};
