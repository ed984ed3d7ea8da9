// The option mapping as data: one rule per section attribute, applied in table order. Internal to the
// import's block converters.
#pragma once
#include <string>
#include <vector>

#include "import/ProjConvert.h"
#include "toolchain/Paths.h"

// A state value and what it gives; the entry with a null state ends the table and gives the value
// for every other state (a null value there makes the block fail).
struct StateChoice {
  const char* state;
  const char* value;
};

enum RuleKind {
  kSwitch,   // the first state "0" gives zero, any other state gives other
  kChoose,   // the first state picks a value from choices
  kWritten,  // the first state as written
  kJoined,   // all states joined with other as the separator
  kPrefixed  // other followed by the first state
};

enum RuleNeed {
  kRequired,  // a missing option fails the block
  kOptional   // a missing option leaves the attribute unchanged
};

template <typename Record>
struct OptionRule {
  const char* option;
  const char* alternative;  // looked up only when option is missing; null when there is none
  RuleNeed need;
  RuleKind kind;
  std::string Record::*field;
  const char* zero;            // kSwitch
  const char* other;           // kSwitch, kJoined, kPrefixed
  const StateChoice* choices;  // kChoose
};

// The states of name, or null when the block lacks it.
inline const std::vector<std::string>* FindOption(const OptionTable& table, const char* name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

// The first state; an option without states counts as one empty state.
inline std::string FirstState(const std::vector<std::string>& states) {
  return states.empty() ? std::string() : states.front();
}

// The value choices give for state; false when the table makes the state fail.
inline bool Choose(const StateChoice* choices, const std::string& state, std::string* value) {
  for (const StateChoice* c = choices;; ++c) {
    if (!c->state || state == c->state) {
      if (!c->value) return false;
      *value = c->value;
      return true;
    }
  }
}

// Why a block fails for a missing option: "the option A (or B) is missing".
inline std::string MissingOption(const char* option, const char* alternative = nullptr) {
  return std::string("the option ") + option + (alternative ? std::string(" (or ") + alternative + ")" : "") +
         " is missing";
}
// Why a block fails for a state the mapping does not take.
inline std::string RefusedState(const char* option, const std::string& state) {
  return std::string("the option ") + option + " has the state \"" + state + "\", which the import does not take";
}

// Applies rules in order; stops with false at the first rule that fails, keeping what was assigned,
// and says why in *why.
template <typename Record, size_t N>
bool ApplyRules(const OptionTable& table, const OptionRule<Record> (&rules)[N], Record& record, std::string* why) {
  for (const OptionRule<Record>& rule : rules) {
    const std::vector<std::string>* states = FindOption(table, rule.option);
    if (!states && rule.alternative) states = FindOption(table, rule.alternative);
    if (!states) {
      if (rule.need == kRequired) {
        *why = MissingOption(rule.option, rule.alternative);
        return false;
      }
      continue;
    }
    std::string& field = record.*rule.field;
    switch (rule.kind) {
      case kSwitch:
        field = FirstState(*states) == "0" ? rule.zero : rule.other;
        break;
      case kChoose:
        if (!Choose(rule.choices, FirstState(*states), &field)) {
          *why = RefusedState(FindOption(table, rule.option) ? rule.option : rule.alternative, FirstState(*states));
          return false;
        }
        break;
      case kWritten:
        field = FirstState(*states);
        break;
      case kJoined:
        field = JoinList(*states, rule.other);
        break;
      case kPrefixed:
        field = std::string(rule.other) + FirstState(*states);
        break;
    }
  }
  return true;
}
