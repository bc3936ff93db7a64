// The validation rules of a page. Each rule judges one control and colours it: it runs when
// that control reports a change, or when the page runs all rules together.
#pragma once

#include "toolPathModel/ValidityStatus.h"
#include "ui/IDataSource.h"

#include <boost/signals2/connection.hpp>

#include <gsl/gsl>

#include <cstdint>
#include <functional>
#include <map>

namespace Ui::Details {

class Validator {
public:
    // Called with the control that fired, or with the rule's own control.
    using Rule = std::function<CadAbstractionLayer::ValidityStatus(IDataSource&)>;

    // Ties the rule to the control's change signal without running it; answers its id.
    int add(gsl::not_null<IDataSource*> source, Rule rule);
    // Every rule in id order, each colouring its control.
    void validateAll();
    // Every rule Valid and every control in its valid look.
    void resetAll();
    // Invalid as soon as one rule's last answer is; Valid without rules.
    CadAbstractionLayer::ValidityStatus combinedStatus() const;

private:
    class Entry {
    public:
        Entry(gsl::not_null<IDataSource*> source, Rule rule);
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        // A rule that throws leaves the status and the look as they were.
        void revalidate(IDataSource& fired);
        void reset();
        CadAbstractionLayer::ValidityStatus status() const { return status_; }
        IDataSource& source() const { return *source_; }

    private:
        gsl::not_null<IDataSource*> source_;
        Rule rule;
        CadAbstractionLayer::ValidityStatus status_ = CadAbstractionLayer::ValidityStatus::Valid;
        boost::signals2::scoped_connection connection;
    };

    std::map<int, Entry> entries;
    std::int32_t nextRuleId = 0;
};

} // namespace Ui::Details
