#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QTreeWidget;

// What the printout needs of a list view: captions, on-screen widths and cell texts.
struct PrintTable {
    QStringList captions;
    QList<int> widths;
    QList<QStringList> rows;
};

PrintTable printTableFromView(const QTreeWidget* view);

// The print job's name in the printer queue.
QString printJobName();
inline const QString kPrintFontFamily = QStringLiteral("Times New Roman");

// Prints the table under the title on as many portrait pages as it needs. The printer is
// expected to be set up already (by the print dialog or, in tests, for PDF output).
bool printTable(QPrinter& printer, const PrintTable& table, const QString& title);
