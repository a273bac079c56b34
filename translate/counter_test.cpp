/*
 * Checks the TJS expressions that counter commands and the two initialisation markers write.
 * AddCounters fills the inventory of a fixture, and each case then compares the lines written with
 * the expected ones. The prefix "f." or "sf." follows from the carry-over flag of the counter, so
 * the cases use counters of both kinds.
 */
#include <functional>

#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TranslatorCase;

// Counters as a scan finds them, with the values the user gave them.
void AddCounters(testing::TranslatorFixture& fixture) {
    ScriptInventory& inventory = fixture.inventory;
    // The two kinds are interleaved, so each marker has to pick out its own counters and keep
    // their order: score, gold, a and x-1 for game variables, dice and b for system variables. The
    // name "x-1" cannot stand in an expression as it is, which makes it show whether the variable
    // name x_dec_1 is used.
    const struct {
        std::string name;
        int initialValue;
        bool carryOver;
    } counters[] = {{"score", 0, false}, {"dice", 0, true}, {"gold", 0, false},
                    {"a", 5, false},     {"b", 0, true},    {"x-1", -2, false}};
    for (const auto& counter : counters) {
        inventory.AddCounter(counter.name);
        // The index is that of the counter just added. This holds as long as each name in the list
        // is new and AddCounter appends, so a repeated name here could give the values to another
        // counter.
        inventory.SetCounterValues(inventory.Counters().size() - 1, counter.initialValue,
                                   counter.carryOver);
    }
}

TEST(CounterTranslators, WriteExpressionsOnEngineVariables) {
    // This line closes the system initialisation even when the inventory has no counters, so two
    // cases expect it.
    const std::string initialised = Sj("[eval exp=\"sf.変数初期設定Ｂ = 1\"]");
    const auto none = [](testing::TranslatorFixture&) {};
    // The counter "2nd+1" is deliberately not added: it gets "f." and a variable name made from
    // its text, with the leading digit made full-width and "+" turned into "_inc_".
    const TranslatorCase cases[] = {
        {"set", AddCounters, {".CounterSet score 10"}, {"[eval exp=\"f.score = 10\"]"}},
        {"set without value", AddCounters, {".CounterSet score"}, {"[eval exp=\"f.score = \"]"}},
        {"set carried over",
         AddCounters,
         {".CounterSet \"dice\" 3"},
         {"[eval exp=\"sf.dice = 3\"]"}},
        {"plus", AddCounters, {".CounterPlus score 3"}, {"[eval exp=\"f.score = f.score + 3\"]"}},
        {"plus negative",
         AddCounters,
         {".CounterPlus score -3"},
         {"[eval exp=\"f.score = f.score-3\"]"}},
        {"plus with a minus inside",
         AddCounters,
         {".CounterPlus score 1-3"},
         {"[eval exp=\"f.score = f.score1-3\"]"}},
        {"random set",
         AddCounters,
         {".CounterRndSet dice 1 6"},
         {"[eval exp=\"sf.dice = intrandom(1,6)\"]"}},
        {"random plus",
         AddCounters,
         {".CounterRndPlus gold 10 20"},
         {"[eval exp=\"f.gold = f.gold + intrandom(10,20)\"]"}},
        {"renamed counter everywhere",
         AddCounters,
         {".CounterSet x-1 1", ".CounterPlus x-1 2", ".CounterRndSet x-1 1 2",
          ".CounterRndPlus x-1 3 4"},
         {"[eval exp=\"f.x_dec_1 = 1\"]", "[eval exp=\"f.x_dec_1 = f.x_dec_1 + 2\"]",
          "[eval exp=\"f.x_dec_1 = intrandom(1,2)\"]",
          "[eval exp=\"f.x_dec_1 = f.x_dec_1 + intrandom(3,4)\"]"}},
        {"counter missing from the inventory",
         AddCounters,
         {".CounterSet 2nd+1 7"},
         {Sj("[eval exp=\"f.２nd_inc_1 = 7\"]")}},
        {"empty counter name", AddCounters, {".CounterSet"}, {"[eval exp=\"f. = \"]"}},
        {"initial values of game variables",
         AddCounters,
         {"..talvera_ini_a"},
         {"[eval exp=\"f.score = 0\"]", "[eval exp=\"f.gold = 0\"]", "[eval exp=\"f.a = 5\"]",
          "[eval exp=\"f.x_dec_1 = -2\"]"}},
        {"initial values of system variables",
         AddCounters,
         {"..talvera_ini_b"},
         {"[eval exp=\"sf.dice = 0\"]", "[eval exp=\"sf.b = 0\"]", initialised}},
        {"no counters, game variables", none, {"..talvera_ini_a"}, {}},
        {"no counters, system variables", none, {"..talvera_ini_b"}, {initialised}},
    };
    testing::RunTranslatorCases(cases);
}

}  // namespace
}  // namespace talvera
