#pragma once

#include "main_window_fixture.h"
#include "palvik_language.h"

#include <gtest/gtest.h>

namespace palvik::test {

// The main window's tests in English and in Russian (the parameter: "en", "ru"); Estonian again
// after each, the window gone first.
class MainWindowLanguageTest : public MainWindowTest,
                               public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(m_language.use(GetParam())); }
    void TearDown() override {
        m_win.reset();
        PalvikLanguage::forget();
    }
    PalvikLanguage m_language;
};

} // namespace palvik::test
