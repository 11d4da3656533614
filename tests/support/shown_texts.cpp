#include "shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <algorithm>

namespace palvik::test {
namespace {

QString where(const QObject* o, const char* what = nullptr) {
    QString w = QString::fromLatin1(o->metaObject()->className());
    if (!o->objectName().isEmpty())
        w += u' ' + o->objectName();
    if (what)
        w += u' ' + QLatin1String(what);
    return w;
}

// What the user reads: no mnemonic marks, no markup, no blanks at the edges.
QString readable(QString text) {
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text.trimmed();
}

void add(QList<ShownText>& out, const QString& where, const QString& text) {
    if (!readable(text).isEmpty())
        out.append({where, text});
}

void addAction(QList<ShownText>& out, const QAction* a) {
    add(out, where(a), a->text());
    add(out, where(a, "statusTip"), a->statusTip());
    add(out, where(a, "toolTip"), a->toolTip());
}

// A source text as a pattern of what it shows: its placeholders stand for anything.
QRegularExpression shownAs(const QString& source) {
    QString pattern = QRegularExpression::escape(readable(source));
    pattern.replace(QRegularExpression(QStringLiteral("%(\\d{1,2}|n|L\\d)")), QStringLiteral(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

bool isCaptioned(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().isEmpty();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return !g->title().isEmpty();
    return false;
}

} // namespace

QList<ShownText> shownTexts(const QWidget* window) {
    QList<ShownText> out;
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (w->isWindow())
            add(out, where(w, "windowTitle"), w->windowTitle());
        add(out, where(w, "toolTip"), w->toolTip());
        add(out, where(w, "statusTip"), w->statusTip());
        add(out, where(w, "whatsThis"), w->whatsThis());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            add(out, where(w), b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w))
            add(out, where(w), l->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            add(out, where(w), g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            add(out, where(w, "placeholderText"), e->placeholderText());
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                add(out, where(w, "item"), c->itemText(i));
        if (const auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                add(out, where(w, "tab"), t->tabText(i));
        if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                add(out, where(w, "column title"),
                    v->model()->headerData(c, Qt::Horizontal).toString());
        if (const auto* m = qobject_cast<const QMenu*>(w))
            add(out, where(w, "title"), m->title());
    }
    for (const QAction* a : window->findChildren<QAction*>())
        addAction(out, a);
    return out;
}

QStringList estonianTexts(const QList<ShownText>& shown, const QList<TsFile>& translations) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n|L\\d)"));
    static const QRegularExpression letter(QStringLiteral("[^\\W\\d_]"));
    QList<QRegularExpression> estonian;
    for (const TsFile& ts : translations) {
        for (const TsMessage& m : ts.messages) {
            const QString source = readable(m.source);
            const bool kept = std::all_of(m.translations.cbegin(), m.translations.cend(),
                                          [&](const QString& t) { return readable(t) == source; });
            // A source the translation keeps ("OK") or without a word of its own ("%1") says
            // nothing about the language.
            if (!kept && QString(source).remove(placeholder).contains(letter))
                estonian << shownAs(m.source);
        }
    }
    static const QRegularExpression estonianLetter(QStringLiteral("[õäöüšžÕÄÖÜŠŽ]"));
    QStringList found;
    for (const ShownText& s : shown) {
        const QString text = readable(s.text);
        bool isEstonian = text.contains(estonianLetter);
        for (qsizetype i = 0; !isEstonian && i < estonian.size(); ++i)
            isEstonian = estonian[i].match(text).hasMatch();
        if (isEstonian)
            found << s.where + QStringLiteral(": ") + s.text;
    }
    return found;
}

QStringList clippedTexts(const QWidget* root) {
    QStringList clipped;
    // Another window (a popup, a dialog) is checked on its own.
    const auto shownHere = [root](const QWidget* w) {
        return w->isVisible() && w->window() == root->window();
    };
    const auto tooSmall = [&](const QWidget* w, const QString& text, int needed, int has) {
        clipped << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                       .arg(where(w), text)
                       .arg(needed)
                       .arg(has);
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!shownHere(w))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) {
            if (l->wordWrap()) {
                if (l->height() < l->heightForWidth(l->width()))
                    tooSmall(l, l->text(), l->heightForWidth(l->width()), l->height());
            } else if (l->width() < l->sizeHint().width()) {
                tooSmall(l, l->text(), l->sizeHint().width(), l->width());
            }
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w);
                   b && !b->text().isEmpty() && !qobject_cast<const QToolButton*>(w)) {
            if (b->width() < b->sizeHint().width())
                tooSmall(b, b->text(), b->sizeHint().width(), b->width());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty()) {
            // A group box's least width holds its title.
            if (g->width() < g->minimumSizeHint().width())
                tooSmall(g, g->title(), g->minimumSizeHint().width(), g->width());
        } else if (const auto* h = qobject_cast<const QHeaderView*>(w);
                   h && h->orientation() == Qt::Horizontal && h->model()) {
            const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 0; c < h->count(); ++c) {
                const QString title = h->model()->headerData(c, Qt::Horizontal).toString();
                const int needed = h->fontMetrics().horizontalAdvance(title) + 2 * margin;
                if (!h->isSectionHidden(c) && h->sectionSize(c) < needed)
                    tooSmall(h, title, needed, h->sectionSize(c));
            }
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (QAction* a : bar->actions()) {
                const QRect at = bar->actionGeometry(a);
                if (a->isVisible() && (at.isEmpty() || !bar->rect().contains(at)))
                    clipped << where(bar) + QStringLiteral(" has no room for \"") + a->text() +
                                   u'"';
            }
            for (const QToolButton* more : bar->findChildren<QToolButton*>())
                if (more->isVisible())
                    clipped << where(bar) + QStringLiteral(" hides entries behind its extension");
        }
        if (!isCaptioned(w))
            continue;
        for (const QObject* o : w->parent()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (other && other != w && shownHere(other) && isCaptioned(other) &&
                w->geometry().intersects(other->geometry()) && w < other)
                clipped << where(w) + QStringLiteral(" overlaps ") + where(other);
        }
    }
    return clipped;
}

QString translationOf(const TsFile& translations, const QString& source, const QString& context) {
    for (const TsMessage& m : translations.messages)
        if (m.source == source && !m.translations.isEmpty() &&
            (context.isEmpty() || m.context == context))
            return m.translations.first();
    return source;
}

} // namespace palvik::test
