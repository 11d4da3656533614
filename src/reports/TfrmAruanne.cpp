#include "TfrmAruanne.h"

#include "TfrmMain.h"
#include "report_layout.h"
#include "long_work.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace palvik::reports {
namespace {

const QString kSection = QStringLiteral("Aruanne");
constexpr double kDefaultMarginMm = 19.05;

QPageSize pageSizeOf(const QString& key) {
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
        if (QPageSize::key(QPageSize::PageSizeId(id)) == key)
            return QPageSize(QPageSize::PageSizeId(id));
    return QPageSize(QPageSize::A4);
}

} // namespace

TfrmAruanne::TfrmAruanne(app::TfrmMain& main, ReportDocument document, bool pageNumbers,
                         QWidget* parent)
    : QPrintPreviewDialog(parent), m_main(main) {
    setObjectName(QStringLiteral("frmAruanne"));
    setWindowTitle(QStringLiteral("Aruande koostamine..."));
    setWindowState(Qt::WindowMaximized);
    printer()->setDocName(document.title);
    m_layout = std::make_unique<ReportLayout>(std::move(document), pageNumbers);
    m_render = [this](QPrinter& printer, const std::function<void(int, int)>& progress) {
        return renderReport(*m_layout, printer, progress);
    };
    restorePageSetup();
    hookPrintAction();
}

TfrmAruanne::TfrmAruanne(app::TfrmMain& main, const QString& title, const QString& waitText,
                         const QPageLayout& page, Render render, QWidget* parent)
    : QPrintPreviewDialog(parent), m_main(main), m_render(std::move(render)), m_waitText(waitText),
      m_keepPageSetup(false), m_fixedPage(page) {
    setObjectName(QStringLiteral("frmAruanne"));
    setWindowTitle(title);
    setWindowState(Qt::WindowMaximized);
    printer()->setDocName(title);
    printer()->setPageLayout(page);
    printer()->setFullPage(true); // no printer margins: the printout measures from the edge
    hookPrintAction();
    hidePaperActions();
}

void TfrmAruanne::hidePaperActions() {
    for (const char* text : {"Portrait", "Landscape", "Page setup"}) {
        const QString caption = QCoreApplication::translate("QPrintPreviewDialog", text);
        for (QToolBar* bar : findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                if (a->text() == caption)
                    a->setVisible(false);
    }
}

void TfrmAruanne::hookPrintAction() {
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TfrmAruanne::paint);
    // The toolbar's "Print" takes the program's own way: the print dialog through the prompts,
    // a failure told; Ctrl+P is its shortcut.
    // Qt's own text in Qt's translation; not a literal, so that lupdate keeps it out of ours.
    const char* const qtPrint = "Print";
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", qtPrint);
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->text() != printText)
                continue;
            disconnect(a, &QAction::triggered, this, nullptr);
            connect(a, &QAction::triggered, this, &TfrmAruanne::print);
            a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
            a->setObjectName(QStringLiteral("printAction"));
        }
    }
}

TfrmAruanne::~TfrmAruanne() = default;

void TfrmAruanne::restorePageSetup() {
    const app::IniStore& store = m_main.env().store();
    const auto margin = [&](const char* key) {
        bool ok = false;
        const double mm =
            store.IniGetStringValue(kSection, QLatin1String(key), QString()).toDouble(&ok);
        return ok && mm >= 0 ? mm : kDefaultMarginMm;
    };
    const QPageLayout layout(pageSizeOf(store.IniGetStringValue(kSection, QStringLiteral("Paber"),
                                                                QStringLiteral("A4"))),
                             store.IniGetIntegerValue(kSection, QStringLiteral("Suund"), 0) == 1
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait,
                             QMarginsF(margin("margin_left"), margin("margin_top"),
                                       margin("margin_right"), margin("margin_bottom")),
                             QPageLayout::Millimeter);
    printer()->setPageLayout(layout);
}

void TfrmAruanne::savePageSetup() {
    if (!m_keepPageSetup)
        return;
    const app::IniStore& store = m_main.env().store();
    const QPageLayout layout = printer()->pageLayout();
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    store.IniSetStringValue(kSection, QStringLiteral("Paber"), layout.pageSize().key());
    store.IniSetIntegerValue(kSection, QStringLiteral("Suund"),
                             layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    const std::pair<const char*, double> margins[] = {{"margin_top", m.top()},
                                                      {"margin_bottom", m.bottom()},
                                                      {"margin_left", m.left()},
                                                      {"margin_right", m.right()}};
    for (const auto& [key, mm] : margins)
        store.IniSetStringValue(kSection, QLatin1String(key), QString::number(mm, 'f', 2));
}

bool TfrmAruanne::paint(QPrinter* target) {
    // While the pages are painted the preview holds no pictures to show: it must not repaint.
    auto* preview = findChild<QPrintPreviewWidget*>();
    const bool updates = preview && preview->updatesEnabled();
    if (preview)
        preview->setUpdatesEnabled(false);
    app::LongWork wait(&m_main, m_main.connection().database(), m_waitText);
    const bool ok = m_render(*target,
                             [&](int page, int pages) {
                                 wait.setCount(pages);
                                 wait.step(page);
                             }) &&
                    target->printerState() != QPrinter::Error;
    if (preview)
        preview->setUpdatesEnabled(updates);
    savePageSetup(); // what the preview was just laid out for
    if (!ok)
        m_main.Teade(QStringLiteral("Printimine ebaõnnestus!"));
    return ok;
}

void TfrmAruanne::print() {
    QPrintDialog dialog(printer(), this);
    if (m_main.prompts().exec(dialog) != QDialog::Accepted)
        return;
    if (m_fixedPage) {
        // The dialog puts its own paper (the printer's default) in place of one it does not
        // list, such as a label roll.
        printer()->setPageLayout(*m_fixedPage);
        printer()->setFullPage(true);
    }
    if (paint(printer()))
        accept();
}

void TfrmAruanne::done(int result) {
    savePageSetup();
    QPrintPreviewDialog::done(result);
}

} // namespace palvik::reports
