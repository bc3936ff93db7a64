#include "ui/Validator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using CadAbstractionLayer::ValidityStatus;
using Ui::Details::IDataSource;
using Ui::Details::Validator;

namespace {

// A control that only records the looks it was given.
class Source final : public IDataSource {
public:
    void setInvalid(bool invalid) override { looks.push_back(invalid); }
    boost::signals2::connection connect(const ChangedSignal::slot_type& slot) override {
        // Appends the slot, so rules run in the order they were added.
        return changed.connect(slot, boost::signals2::at_back);
    }
    void fire() { changed(*this); }

    // Gets one entry for each setInvalid call, so repeated looks stay visible to the tests.
    std::vector<bool> looks;
    // Public so that a test can count the connected slots.
    ChangedSignal changed;
};

// Answers what `status` holds when the rule runs.
Validator::Rule answering(const ValidityStatus& status) {
    // Captures by reference: a test can change the answer between runs, but the variable must live
    // as long as the rule.
    return [&status](IDataSource&) { return status; };
}

TEST(Validator, WithoutRulesTheStatusIsValid) {
    EXPECT_EQ(Validator().combinedStatus(), ValidityStatus::Valid);
}

TEST(Validator, OneInvalidRuleMakesThePageInvalid) {
    Source a, b, c;
    ValidityStatus valid = ValidityStatus::Valid;
    ValidityStatus invalid = ValidityStatus::Invalid;
    Validator validator;
    // add returns the position of the rule, counted from 0.
    EXPECT_EQ(validator.add(&a, answering(valid)), 0);
    EXPECT_EQ(validator.add(&b, answering(invalid)), 1);
    EXPECT_EQ(validator.add(&c, answering(valid)), 2);
    EXPECT_EQ(validator.combinedStatus(), ValidityStatus::Valid) << "adding runs no rule";
    EXPECT_TRUE(a.looks.empty());
    validator.validateAll();
    EXPECT_EQ(validator.combinedStatus(), ValidityStatus::Invalid);
    EXPECT_EQ(a.looks, std::vector<bool>{false});
    EXPECT_EQ(b.looks, std::vector<bool>{true});
    // Runs no rule: b's rule would still answer Invalid, yet its stored status and look return to
    // valid.
    validator.resetAll();
    EXPECT_EQ(validator.combinedStatus(), ValidityStatus::Valid);
    EXPECT_EQ(b.looks, (std::vector<bool>{true, false}));
}

TEST(Validator, AChangeRerunsOnlyTheRulesOfThatControlWithTheControlThatFired) {
    Source name, other;
    ValidityStatus status = ValidityStatus::Invalid;
    std::vector<IDataSource*> judged;
    Validator validator;
    validator.add(&name, [&](IDataSource& fired) {
        judged.push_back(&fired);
        return status;
    });
    validator.add(&other, answering(status));
    name.fire();
    EXPECT_EQ(judged, std::vector<IDataSource*>{&name});
    EXPECT_EQ(name.looks, std::vector<bool>{true});
    // The second rule would also answer Invalid, but its control never fired, so it was not run.
    EXPECT_TRUE(other.looks.empty());
    EXPECT_EQ(validator.combinedStatus(), ValidityStatus::Invalid);
    status = ValidityStatus::Valid;
    name.fire();
    EXPECT_EQ(name.looks, (std::vector<bool>{true, false}));
}

TEST(Validator, ARuleThatThrowsKeepsItsStatusAndTheLook) {
    Source name;
    bool fail = false;
    Validator validator;
    validator.add(&name, [&](IDataSource&) {
        if (fail) {
            throw std::runtime_error("no answer");
        }
        return ValidityStatus::Invalid;
    });
    name.fire();
    fail = true;
    // The exception travels through the signal to whoever fired the control. Status and look are
    // set after the rule returns, so both keep the earlier Invalid.
    EXPECT_THROW(name.fire(), std::runtime_error);
    EXPECT_EQ(name.looks, std::vector<bool>{true});
    EXPECT_EQ(validator.combinedStatus(), ValidityStatus::Invalid);
}

TEST(Validator, RulesLetGoOfTheirControlsWithTheRegistry) {
    Source name;
    {
        // The inner scope destroys the validator while the control lives on; a connection left
        // behind would run a rule on a validator that no longer exists.
        Validator validator;
        validator.add(&name, [](IDataSource&) { return ValidityStatus::Invalid; });
        EXPECT_EQ(name.changed.num_slots(), 1u);
    }
    EXPECT_EQ(name.changed.num_slots(), 0u);
    name.fire();
    EXPECT_TRUE(name.looks.empty());
}

} // namespace
