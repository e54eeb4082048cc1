/*
 * Feeds json::read() and json::readSax() with broken, oversized and valid texts and checks what
 * comes back: a tree, or a Refusal with a byte, a key path and a reason. Bytes count from 1, and a
 * byte order mark counts as three of them; a text without data is refused at byte 0. The table of
 * hostile texts runs through one parameterised test, while the tests after it cover order, memory
 * budget, speed and the streaming reader.
 */
#include "text/JsonReader.h"

#include "support/Sanitizer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace lotrix {
namespace {

using json::Refusal;
using json::Tree;

// The reasons as the seller reads them.
const std::string kNumber = "liczba jest za duża";
// Names the default cap on nesting, so this text and the cases with 64 and 65 levels change
// together with that limit.
const std::string kDeep = "listy i obiekty zagnieżdżone głębiej niż 64";
const std::string kDuplicate = "klucz występuje w obiekcie więcej niż raz";
const std::string kEnds = "plik urywa się przed końcem danych";
const std::string kEmpty = "plik jest pusty";
const std::string kBadString =
    "niepoprawny tekst w cudzysłowie; znaki sterujące zapisuje się jak \\n albo \\u0009";
const std::string kNotUtf8 = "tekst nie jest zapisany w UTF-8";
const std::string kUtf16 = "tekst jest zapisany w UTF-16, a nie w UTF-8";

} // namespace
} // namespace lotrix

namespace lotrix::json {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in Refusal's own
// namespace; in the unnamed one a failed comparison would not use it.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << "{" << refusal.byte << ", \"" << refusal.key << "\", \"" << refusal.reason << "\"}";
}
} // namespace lotrix::json

namespace lotrix {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// A text that is read after all marks the test as failed but does not end it: the empty Refusal
// returned lets the caller's comparison go on.
Refusal refusalOf(std::string_view text, const json::Limits& limits = {}) {
    auto result = json::read(text, limits);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        return *refusal;
    }
    ADD_FAILURE() << "read: " << std::get<Tree>(result).dump();
    return {};
}

struct HostileCase {
    const char* name;
    // A std::string and not a char pointer, since some texts hold NUL bytes and are built with
    // their length given.
    std::string text;
    Refusal expected;
};

class HostileText : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileText, IsRefusedWithByteKeyAndReason) {
    EXPECT_EQ(refusalOf(GetParam().text), GetParam().expected);
}

// The byte is the last one read when the fault shows. In {"format":1,"x":1e400} the number fills
// bytes 17 to 21, so 21 is expected; a repeated key is told at its closing quote. For the objects
// past the cap each level takes the 5 bytes {"a": and 64 of them make 320, so the 65th brace is
// byte 321. The table uses the reason strings above while it is initialised, so it must stay below
// them.
const HostileCase kHostileCases[] = {
    {"HugeNumber", R"({"format":1,"x":1e400})", {21, "x", kNumber}},
    {"HugeNegativeNumber", R"({"cena":-1e400})", {14, "cena", kNumber}},
    {"ArraysPastTheCap", repeated("[", 65) + repeated("]", 65), {65, repeated("[0]", 64), kDeep}},
    {"ObjectsPastTheCap",
     repeated(R"({"a":)", 65) + "1" + repeated("}", 65),
     {321, "a" + repeated(".a", 63), kDeep}},
    {"DuplicateKey", R"({"a":1,"b":{"c":1,"c":2}})", {21, "b.c", kDuplicate}},
    {"DuplicateKeyAtTheTop", R"({"format":1,"format":2})", {20, "format", kDuplicate}},
    {"Truncated", R"({"a":[1,2)", {9, "a[1]", kEnds}},
    {"Empty", "", {0, "", kEmpty}},
    {"OnlyBlanks", " \r\n\t", {0, "", kEmpty}},
    {"NulOutsideText",
     std::string("{\"a\":\0}", 7),
     {6, "a", "nieoczekiwany znak sterujący o kodzie 0"}},
    {"NulInText", std::string("{\"a\":\"x\0y\"}", 11), {8, "a", kBadString}},
    {"InvalidUtf8", "{\"a\":\"\xC3(\"}", {7, "", kNotUtf8}},
    {"InvalidUtf8AfterByteOrderMark", "\xEF\xBB\xBF[\"\xFF\"]", {6, "", kNotUtf8}},
    {"Utf16LittleEndian", std::string("\xFF\xFE[\0]\0", 6), {1, "", kUtf16}},
    {"Utf16BigEndian", std::string("\xFE\xFF\0[\0]", 6), {1, "", kUtf16}},
    {"ErrorAfterByteOrderMark", "\xEF\xBB\xBF[1,]", {7, "[0]", "nieoczekiwany znak „]”"}},
    {"CommentAfterAValue", R"({"a":1 /* x */})", {8, "", "nieoczekiwany znak „/”"}},
    {"CommentForAValue", R"({"a":/* x */1})", {6, "a", "nieoczekiwany znak „/”"}},
    {"NaN", R"({"a":NaN})", {6, "a", "nieoczekiwany znak „N”"}},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, HostileText, testing::ValuesIn(kHostileCases),
                         [](const testing::TestParamInfo<HostileCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(JsonReader, ReadsNestingAtTheCapAndKeepsTheOrder) {
    const std::string deep = repeated("[", 64) + repeated("]", 64);
    ASSERT_TRUE(std::holds_alternative<Tree>(json::read(deep, {})));

    const auto read = json::read(
        "\xEF\xBB\xBF{\"z\":[1,\"dwa\",null],\"a\":{\"y\":true,\"b\":9223372036854775808},"
        "\"m\":\"\\u0000\"}",
        {});
    ASSERT_TRUE(std::holds_alternative<Tree>(read));
    const Tree& tree = std::get<Tree>(read);
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree.items()) {
        keys.push_back(key);
    }
    // Sorted keys would come as a, m, z; these keep the order of the text.
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(tree["z"], Tree::parse(R"([1,"dwa",null])"));
    EXPECT_EQ(tree["a"].begin().key(), "y");
    EXPECT_EQ(tree["a"]["b"].get<unsigned long long>(), 9223372036854775808ULL);
    EXPECT_EQ(tree["m"].get<std::string>(), std::string(1, '\0'));
}

TEST(JsonReader, RefusesATreeBeyondItsBudgetWhereItWentOver) {
    // 1 MiB of empty lists: the budget is 1 MiB and 2.5 bytes for each byte.
    const std::string text = R"({"x":[)" + repeated("[],", 349520) + "[]]}";
    ASSERT_EQ(text.size(), 1048570U);
    const Refusal refusal = refusalOf(text);
    // The budget is 1048576 + 2.5 * 1048570 = 3670001 bytes, about 3.5 MiB, which the message
    // rounds up to 4.
    EXPECT_EQ(refusal.reason, "dane zajęłyby w pamięci ponad 4 MiB");
    EXPECT_TRUE(refusal.key.starts_with("x[")) << refusal.key;
    // The first 6 bytes are {"x":[ so the refusal must fall among the lists, while the tree is
    // still growing and before the text ends.
    EXPECT_GT(refusal.byte, 6U);
    EXPECT_LT(refusal.byte, text.size());

    // The same text within a larger budget is read.
    json::Limits roomy;
    roomy.smallTreeBytes = std::size_t{256} << 20U;
    EXPECT_TRUE(std::holds_alternative<Tree>(json::read(text, roomy)));
    // The upper limit wins over the 256 MiB still set in smallTreeBytes.
    roomy.maxTreeBytes = std::size_t{1} << 20U;
    EXPECT_EQ(refusalOf(text, roomy).reason, "dane zajęłyby w pamięci ponad 1 MiB");
}

TEST(JsonReader, ReadsManyDistinctKeysQuickly) {
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) {
        text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    text += "}";
    json::Limits roomy;
    roomy.smallTreeBytes = std::size_t{256} << 20U;
    // The clock covers the reading alone, not the building of the text or the checks.
    const auto start = std::chrono::steady_clock::now();
    const auto read = json::read(text, roomy);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(std::holds_alternative<Tree>(read));
    const Tree& tree = std::get<Tree>(read);
    ASSERT_EQ(tree.size(), 100000U);
    EXPECT_EQ(tree.get_ref<const Tree::object_t&>().back().first, "k99999");
    // Read key by key into a searched list it took 12 s, far more under the
    // address sanitizer; read as it is, well under a second.
    EXPECT_LT(took, test::kAddressSanitizer ? std::chrono::seconds(10) : std::chrono::seconds(3));
    // Within the budget of a text of its size the same keys are refused.
    EXPECT_EQ(refusalOf(text).key.substr(0, 1), "k");
}

// A reader that builds its own objects sees the checked events only.
struct CountingSax {
    int values = 0;
    std::vector<std::string> keys;
    // Returning false would stop the reading; the raised count is above 0, so this goes on. Each
    // value counts once, and a list or object counts at its start, not at its end.
    bool null() { return ++values > 0; }
    bool boolean(bool /*unused*/) { return ++values > 0; }
    bool number_integer(Tree::number_integer_t /*unused*/) { return ++values > 0; }
    bool number_unsigned(Tree::number_unsigned_t /*unused*/) { return ++values > 0; }
    bool number_float(Tree::number_float_t /*unused*/, const std::string& /*unused*/) {
        return ++values > 0;
    }
    bool string(std::string& /*unused*/) { return ++values > 0; }
    bool start_object(std::size_t /*unused*/) { return ++values > 0; }
    bool start_array(std::size_t /*unused*/) { return ++values > 0; }
    bool key(std::string& name) {
        keys.push_back(name);
        return true;
    }
    bool end_object() { return true; }
    bool end_array() { return true; }
};

TEST(JsonReader, StreamingReaderGetsTheSameChecks) {
    CountingSax sax;
    const auto refusal =
        json::readSax(R"({"a":[true,"x"],"b":1,"a":2,"c":3})", sax, json::Limits{});
    ASSERT_TRUE(refusal.has_value());
    // The second "a" fills bytes 23 to 25. It is refused before key() hears of it, so `keys` holds
    // just a and b, and the five values are the object, the list, true, "x" and 1.
    EXPECT_EQ(*refusal, (Refusal{25, "a", kDuplicate}));
    EXPECT_EQ(sax.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sax.values, 5);

    CountingSax whole;
    EXPECT_FALSE(json::readSax("\xEF\xBB\xBF[1,{\"k\":null}]", whole, json::Limits{}));
    // The outer list, 1, the object and null make four.
    EXPECT_EQ(whole.values, 4);
    EXPECT_EQ(whole.keys, std::vector<std::string>{"k"});
}

} // namespace
} // namespace lotrix
