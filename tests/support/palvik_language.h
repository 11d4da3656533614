#pragma once

#include "desktop_languages.h"
#include "interface_language.h"
#include "shown_texts.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace palvik::test {

// Palvik speaking English or Russian for a test: its translations installed, the translation
// file at hand to compare with, Estonian again afterwards.
class PalvikLanguage {
public:
    // `code` is "en" or "ru"; false (with a failure) when a translation is missing.
    bool use(const char* code) {
        const app::Language language =
            QLatin1String(code) == u"en" ? app::Language::English : app::Language::Russian;
        EXPECT_TRUE(app::useLanguage(language, qEnvironmentVariable("PALVIK_TEST_BIN")));
        m_ts = readTs(QStringLiteral(PALVIK_TS_DIR "/palvik_%1.ts").arg(QLatin1String(code)));
        EXPECT_TRUE(m_ts.error.isEmpty()) << m_ts.error.toStdString();
        return !::testing::Test::HasFailure();
    }
    static void forget() {
        removeTranslators();
        app::setInterfaceLanguage(app::Language::Estonian);
    }
    QString tr(const QString& estonian, const QString& context = {}) const {
        return translationOf(m_ts, estonian, context);
    }
    // Every text of `w` in the language, and all of them fitting.
    void expectSpoken(const QWidget* w) const {
        SCOPED_TRACE(w->objectName().toStdString());
        const QStringList estonian = estonianTexts(shownTexts(w), {m_ts});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
        const QStringList clipped = clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
    }

private:
    TsFile m_ts;
};

} // namespace palvik::test
