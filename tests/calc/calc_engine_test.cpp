#include "about_links.h"
#include "calc_engine.h"
#include "calc_keys.h"
#include "number_text.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>

using calc::CalcEngine;
using calc::Key;
using calc::Operation;
using calc::Outcome;

namespace {

// Presses a space-separated key sequence ("1 2 + 3 = MR M+ +/- BS") and returns the last
// outcome that was not Ok.
Outcome run(CalcEngine& engine, const std::string& sequence) {
    static const std::map<std::string, Key> names = {
        {",", Key::Comma},         {"+", Key::Add},          {"-", Key::Subtract},
        {"*", Key::Multiply},      {"/", Key::Divide},       {"=", Key::Equals},
        {"%", Key::Percent},       {"+/-", Key::ChangeSign}, {"BS", Key::Backspace},
        {"CE", Key::ClearEntry},   {"C", Key::Clear},        {"MC", Key::MemoryClear},
        {"MR", Key::MemoryRecall}, {"M+", Key::MemoryAdd},   {"M-", Key::MemorySubtract},
    };
    Outcome last = Outcome::Ok;
    std::size_t pos = 0;
    while (pos < sequence.size()) {
        std::size_t end = sequence.find(' ', pos);
        if (end == std::string::npos)
            end = sequence.size();
        const std::string token = sequence.substr(pos, end - pos);
        pos = end + 1;
        if (token.empty())
            continue;
        Outcome outcome;
        if (token.size() == 1 && std::isdigit(static_cast<unsigned char>(token[0]))) {
            outcome = engine.press(calc::digitKey(token[0] - '0'));
        } else {
            const auto it = names.find(token);
            if (it == names.end()) {
                ADD_FAILURE() << "unknown key " << token;
                return Outcome::Ok;
            }
            outcome = engine.press(it->second);
        }
        if (outcome != Outcome::Ok)
            last = outcome;
    }
    return last;
}

struct SequenceCase {
    const char* keys;
    const char* display;
    bool memoryShown = false;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << '[' << c.keys << "] -> " << c.display;
}

class CalcSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CalcSequence, ShowsExpectedDisplay) {
    CalcEngine engine;
    EXPECT_EQ(run(engine, GetParam().keys), Outcome::Ok);
    EXPECT_EQ(engine.display().toStdString(), GetParam().display);
    EXPECT_EQ(engine.memoryShown(), GetParam().memoryShown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CalcSequence,
    ::testing::Values(
        // Operations chain from left to right without precedence.
        SequenceCase{"1 2 + 3 * 2 =", "30"}, SequenceCase{"1 0 - 4 / 3 =", "2"},
        SequenceCase{"2 + 3 = + 4 =", "9"},
        // Repeated "=" keeps the last operand; an operator right after another only
        // replaces the operation.
        SequenceCase{"2 + 3 = =", "8"}, SequenceCase{"5 + =", "10"}, SequenceCase{"3 * = =", "27"},
        SequenceCase{"5 + - 3 =", "2"},
        // A digit after a result starts a new calculation.
        SequenceCase{"2 + 3 = 4 =", "4"},
        // Percent for all four operations, and without an operation.
        SequenceCase{"2 0 0 - 1 0 %", "180"}, SequenceCase{"2 0 0 * 5 %", "10"},
        SequenceCase{"2 0 0 / 5 %", "4000"}, SequenceCase{"1 0 + 5 %", "10,5"},
        SequenceCase{"5 0 %", "50"},
        // Leading zeros and the comma.
        SequenceCase{"0 5", "5"}, SequenceCase{"0 0", "0"}, SequenceCase{", 0 5", "0,05"},
        SequenceCase{"1 , 2 , 3", "1,23"}, SequenceCase{"2 + 3 = , 5", "0,5"},
        // Change of sign.
        SequenceCase{"+/-", "0"}, SequenceCase{", 5 +/-", "-0,5"}, SequenceCase{"5 +/- +/-", "5"},
        // Backspace.
        SequenceCase{"5 +/- BS", "0"}, SequenceCase{", 5 BS", "0,"}, SequenceCase{", 5 BS BS", "0"},
        SequenceCase{", 5 BS BS ,", "0,"}, SequenceCase{"1 2 BS BS BS", "0"},
        SequenceCase{"1 + 2 = BS", "3"},
        // CE keeps the pending operation, C drops it.
        SequenceCase{"2 + 3 CE 4 =", "6"}, SequenceCase{"2 + 3 C 4 =", "4"},
        // Memory: recall keeps the leading zero and blocks the comma, and is the operand of
        // a following "=".
        SequenceCase{"MR 5", "05"}, SequenceCase{"3 M+ C MR 5", "05", true},
        SequenceCase{"2 , 5 M+ C MR ,", "2,5", true}, SequenceCase{"3 M+ C 1 0 + MR =", "13", true},
        SequenceCase{"5 M+", "5", true}, SequenceCase{"5 M+ M-", "5", false},
        SequenceCase{"5 M+ 2 + 3 C", "0", true}, SequenceCase{"5 M+ MC", "5", false},
        SequenceCase{"5 M- MR", "-5", true},
        // Results in the general format with 15 significant digits.
        SequenceCase{"1 / 3 =", "0,333333333333333"}, SequenceCase{"2 / 3 =", "0,666666666666667"},
        SequenceCase{"1 0 0 0 0 0 0 0 * = =", "1E21"}));

TEST(CalcEngine, DivisionByZeroInEqualsKeepsTheDivisionPending) {
    CalcEngine engine;
    EXPECT_EQ(run(engine, "7 / 0 ="), Outcome::DivisionByZero);
    EXPECT_EQ(engine.display(), "0");
    EXPECT_EQ(engine.pendingOperation(), Operation::Division);
    EXPECT_EQ(engine.accumulator(), 7);
    EXPECT_FALSE(engine.resultShown());

    EXPECT_EQ(run(engine, "2 ="), Outcome::Ok);
    EXPECT_EQ(engine.display(), "3,5");
}

// A chained operator warns like "=" and then still starts its own operation from the display.
TEST(CalcEngine, OperatorAfterDivisionByZeroWarnsAndTakesTheDisplay) {
    struct Case {
        const char* keys;
        Operation operation;
        const char* thenKeys;
        const char* display;
    };
    for (const Case& c : {Case{"8 / 0 +", Operation::Addition, "4 =", "4"},
                          Case{"8 / 0 *", Operation::Multiplication, "4 =", "0"},
                          Case{"8 / 0 , 0 -", Operation::Subtraction, "=", "0"},
                          Case{"8 / 0 /", Operation::Division, "3 =", "0"}}) {
        SCOPED_TRACE(c.keys);
        CalcEngine engine;
        EXPECT_EQ(run(engine, c.keys), Outcome::DivisionByZero);
        EXPECT_EQ(engine.pendingOperation(), c.operation);
        EXPECT_EQ(engine.accumulator(), 0);
        EXPECT_EQ(engine.operand(), 0);
        EXPECT_TRUE(engine.newEntry());
        EXPECT_TRUE(engine.entryUsed());
        EXPECT_FALSE(engine.commaTyped());
        EXPECT_FALSE(engine.resultShown());
        EXPECT_EQ(run(engine, c.thenKeys), Outcome::Ok);
        EXPECT_EQ(engine.display(), c.display);
    }
}

TEST(CalcEngine, DivisionByZeroInPercentClearsEverythingButMemory) {
    CalcEngine engine;
    EXPECT_EQ(run(engine, "9 M+ 5 / 0 %"), Outcome::DivisionByZero);
    EXPECT_EQ(engine.display(), "0");
    EXPECT_EQ(engine.pendingOperation(), Operation::None);
    EXPECT_EQ(engine.accumulator(), 0);
    EXPECT_EQ(engine.operand(), 0);
    EXPECT_EQ(engine.memory(), 9);
    EXPECT_EQ(run(engine, "4 ="), Outcome::Ok);
    EXPECT_EQ(engine.display(), "4");
}

TEST(CalcEngine, DisplayLengthLimits) {
    CalcEngine engine;
    run(engine, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2");
    EXPECT_EQ(engine.display(), "123456789012345678901");

    // A comma needs room for a digit after it.
    CalcEngine twenty;
    run(twenty, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 ,");
    EXPECT_EQ(twenty.display(), "12345678901234567890");
    CalcEngine nineteen;
    run(nineteen, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 , 5 6");
    EXPECT_EQ(nineteen.display(), "1234567890123456789,5");
}

TEST(CalcEngine, UnreadableDisplayLeavesStateAsBeforeTheKey) {
    CalcEngine engine;
    // 1E30 on the display, then backspace down to "1E", which is no number.
    run(engine, "1 0 0 0 0 0 0 0 0 0 0 * = = +");
    ASSERT_EQ(engine.display(), "1E30");
    run(engine, "BS BS");
    ASSERT_EQ(engine.display(), "1E");

    for (const char* key : {"+", "%", "+/-", "M+", "M-"}) {
        CalcEngine copy = engine;
        EXPECT_EQ(run(copy, key), Outcome::InvalidNumber) << key;
        EXPECT_EQ(copy.display(), "1E") << key;
        EXPECT_EQ(copy.pendingOperation(), Operation::Addition) << key;
        EXPECT_EQ(copy.accumulator(), 1e30) << key;
        EXPECT_EQ(copy.memory(), 0) << key;
        EXPECT_TRUE(copy.newEntry()) << key;
    }
    EXPECT_EQ(run(engine, "C 2 ="), Outcome::Ok);
    EXPECT_EQ(engine.display(), "2");
}

TEST(CalcEngine, ClearResetsFlagsAndResetKeepsMemory) {
    CalcEngine engine;
    run(engine, "4 M+ 1 , 5 + 2 = C");
    EXPECT_EQ(engine.display(), "0");
    EXPECT_FALSE(engine.newEntry());
    EXPECT_FALSE(engine.entryUsed());
    EXPECT_FALSE(engine.commaTyped());
    EXPECT_FALSE(engine.resultShown());
    EXPECT_EQ(engine.pendingOperation(), Operation::None);

    run(engine, "7 +");
    engine.reset();
    EXPECT_EQ(engine.display(), "0");
    EXPECT_EQ(engine.pendingOperation(), Operation::None);
    EXPECT_EQ(engine.memory(), 4);
}

struct FormatCase {
    double value;
    const char* text;
};

TEST(NumberText, FormatsInGeneralFormatWithDecimalComma) {
    const FormatCase cases[] = {
        {0, "0"},
        {30, "30"},
        {3.5, "3,5"},
        {-0.5, "-0,5"},
        {0.1 + 0.2, "0,3"},
        {123456.789, "123456,789"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {-1.25e20, "-1,25E20"},
        {0.00001, "0,00001"},
        {0.0000123, "0,0000123"},
        {0.000001, "1E-6"},
        {1.5e-7, "1,5E-7"},
        {1.0 / 3.0 * 1e-10, "3,33333333333333E-11"},
        {2.0 / 3.0, "0,666666666666667"},
        {9.9999999999999999e14, "1E15"},
        {1e308 * 10, "INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::formatNumber(c.value).toStdString(), c.text) << c.value;
}

TEST(NumberText, ParsesDisplayTextsOnly) {
    const std::pair<const char*, double> valid[] = {
        {"05", 5},          {"0,", 0},      {"-0,5", -0.5},
        {"1,5E-7", 1.5e-7}, {"1E30", 1e30}, {"123456789012345678901", 123456789012345678901.0},
    };
    for (const auto& [text, value] : valid) {
        const auto parsed = calc::parseNumber(QString::fromUtf8(text));
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_DOUBLE_EQ(*parsed, value) << text;
    }
    for (const char* text :
         {"", "-", ",", "1E", "1E-", "1,2,3", "1.5", "+5", " 5", "INF", "nan", "1E400", "5x"})
        EXPECT_FALSE(calc::parseNumber(QString::fromUtf8(text)).has_value()) << text;

    // Every formatted result reads back as the number shown, to its 15 digits.
    for (double value : {3.5, -1.25e20, 1.5e-7, 2.0 / 3.0}) {
        const auto parsed = calc::parseNumber(calc::formatNumber(value));
        ASSERT_TRUE(parsed.has_value()) << value;
        EXPECT_NEAR(*parsed, value, std::abs(value) * 1e-14) << value;
    }
}

TEST(KeyboardMap, MapsTypedKeysToCalculatorKeys) {
    using calc::KeyboardInput;
    struct Case {
        int qtKey;
        const char* text;
        KeyboardInput::Kind kind;
        Key key;
    };
    const Case cases[] = {
        {Qt::Key_7, "7", KeyboardInput::Press, Key::Digit7},
        {Qt::Key_0, "0", KeyboardInput::Press, Key::Digit0},
        {Qt::Key_Comma, ",", KeyboardInput::Press, Key::Comma},
        {Qt::Key_Period, ".", KeyboardInput::Press, Key::Comma},
        {Qt::Key_Percent, "%", KeyboardInput::Press, Key::Percent},
        {Qt::Key_P, "p", KeyboardInput::Press, Key::Percent},
        {Qt::Key_P, "P", KeyboardInput::Press, Key::Percent},
        {Qt::Key_Plus, "+", KeyboardInput::Press, Key::Add},
        {Qt::Key_Minus, "-", KeyboardInput::Press, Key::Subtract},
        {Qt::Key_Asterisk, "*", KeyboardInput::Press, Key::Multiply},
        {Qt::Key_Slash, "/", KeyboardInput::Press, Key::Divide},
        {Qt::Key_B, "b", KeyboardInput::Press, Key::Backspace},
        {Qt::Key_B, "B", KeyboardInput::Press, Key::Backspace},
        {Qt::Key_Backspace, "\b", KeyboardInput::Press, Key::Backspace},
        {Qt::Key_Equal, "=", KeyboardInput::Press, Key::Equals},
        {Qt::Key_Q, "q", KeyboardInput::Quit, Key::Equals},
        {Qt::Key_Q, "Q", KeyboardInput::Quit, Key::Equals},
    };
    for (const auto& c : cases) {
        const KeyboardInput input = calc::keyboardInput(c.qtKey, QString::fromLatin1(c.text));
        EXPECT_EQ(input.kind, c.kind) << c.text;
        if (c.kind == KeyboardInput::Press) {
            EXPECT_EQ(input.key, c.key) << c.text;
        }
    }
    for (const char* text : {"x", "c", "e", ""})
        EXPECT_EQ(calc::keyboardInput(Qt::Key_X, QString::fromLatin1(text)).kind,
                  KeyboardInput::Ignored)
            << text;
}

TEST(AboutLinks, CarryTheVisitorKey) {
    const QUrl mail = calc::makerMailUrl(QStringLiteral("info@example.com"));
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "info@example.com");
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("subject")), "Kalkulaator 2.3");

    const QUrl home = calc::makerHomeUrl(QStringLiteral("https://www.example.com/calc?lang=et"));
    const QUrlQuery query(home);
    EXPECT_EQ(home.host(), "www.example.com");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lang")), "et");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("visitor")), "Kalkulaator 2.3");
}

} // namespace
