#pragma once

#include "main_window_fixture.h"
#include "palvik_language.h"

#include <gtest/gtest.h>

namespace palvik::test {

// A main-window fixture's tests in English and in Russian (the parameter: "en", "ru"); Estonian
// again after each, the window gone first.
template <class Fixture>
class InLanguage : public Fixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(m_language.use(this->GetParam()));
    }
    void TearDown() override {
        Fixture::TearDown();
        this->m_win.reset();
        PalvikLanguage::forget();
    }
    PalvikLanguage m_language;
};

using MainWindowLanguageTest = InLanguage<MainWindowTest>;

} // namespace palvik::test
