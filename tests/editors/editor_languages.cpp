/*
 * Switches the running program's interface language for a test and gathers the texts an editor
 * page shows. The language is shared by the whole program and ending any Speaking resets it to
 * Estonian, so two must not overlap. inEachLanguage therefore makes one per pass, and estonianOn
 * checks the page against its translation file.
 */
#include "editor_languages.h"

#include "TframeNupud2.h"
#include "desktop_languages.h"

#include <QDir>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace palvik::test {
namespace {

void forgetLanguage() {
    removeTranslators();
    app::setInterfaceLanguage(app::Language::Estonian);
}

} // namespace

Speaking::Speaking(const EditorLanguage& language)
    : m_ts(readTs(QDir(QStringLiteral(PALVIK_TS_DIR)).filePath(QLatin1String(language.ts)))) {
    forgetLanguage();
    m_installed = app::useLanguage(language.language, qEnvironmentVariable("PALVIK_TEST_BIN"));
}

Speaking::~Speaking() {
    forgetLanguage();
}

void inEachLanguage(const std::function<void(const Speaking&)>& body) {
    for (const EditorLanguage& language : kEditorLanguages) {
        SCOPED_TRACE(language.ts);
        const Speaking speaking(language);
        // A failure here returns from the whole function, skipping the remaining languages; a
        // fatal assertion inside `body` ends only that call.
        ASSERT_TRUE(speaking.installed()) << language.ts;
        body(speaking);
    }
}

QList<ShownText> editorTexts(const QWidget* page) {
    QList<ShownText> strip;
    if (const auto* s = page->findChild<registers::TframeNupud2*>())
        strip = shownTexts(s);
    QList<ShownText> own;
    for (const ShownText& t : shownTexts(page)) {
        // Both place and text must match, so a page text that merely reads like a strip button is
        // kept.
        const bool onStrip = std::any_of(strip.cbegin(), strip.cend(), [&](const ShownText& s) {
            return s.where == t.where && s.text == t.text;
        });
        if (!onStrip && !t.where.endsWith(QLatin1String(" item")))
            own << t;
    }
    return own;
}

QString estonianOn(const QWidget* page, const Speaking& speaking) {
    return estonianTexts(editorTexts(page), {speaking.ts()}).join(u'\n');
}

QString clippedOn(const QWidget* root) {
    return clippedTexts(root).join(u'\n');
}

} // namespace palvik::test
