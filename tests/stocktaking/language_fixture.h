#pragma once

#include "page_fixture.h"
#include "palvik_language.h"

namespace palvik::test {

// The stocktaking pages with Palvik speaking the language of the test's parameter ("en", "ru").
class StocktakingLanguageTest : public StocktakingPageTest,
                                public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        StocktakingPageTest::SetUp();
        ASSERT_TRUE(m_language.use(GetParam()));
    }
    void TearDown() override {
        StocktakingPageTest::TearDown();
        PalvikLanguage::forget();
    }
    QString tr(const QString& estonian, const QString& context = {}) const {
        return m_language.tr(estonian, context);
    }
    void expectSpoken(const QWidget* w) const { m_language.expectSpoken(w); }

    PalvikLanguage m_language;
};

} // namespace palvik::test
