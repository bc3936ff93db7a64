#include "ui/Validator.h"

#include <tuple>
#include <utility>

namespace Ui::Details {

int Validator::add(gsl::not_null<IDataSource*> source, Rule rule) {
    const int id = nextRuleId++;
    entries.emplace(std::piecewise_construct, std::forward_as_tuple(id),
                    std::forward_as_tuple(source, std::move(rule)));
    return id;
}

void Validator::validateAll() {
    for (auto& [id, entry] : entries) {
        entry.revalidate(entry.source());
    }
}

void Validator::resetAll() {
    for (auto& [id, entry] : entries) {
        entry.reset();
    }
}

CadAbstractionLayer::ValidityStatus Validator::combinedStatus() const {
    auto combined = CadAbstractionLayer::ValidityStatus::Valid;
    for (const auto& [id, entry] : entries) {
        combined = ToolPathModel::combineStatus(combined, entry.status());
    }
    return combined;
}

Validator::Entry::Entry(gsl::not_null<IDataSource*> source, Rule rule)
    : source_(source), rule(std::move(rule)),
      connection(source->connect([this](IDataSource& fired) { revalidate(fired); })) {}

void Validator::Entry::revalidate(IDataSource& fired) {
    status_ = rule(fired);
    source_->setInvalid(status_ != CadAbstractionLayer::ValidityStatus::Valid);
}

void Validator::Entry::reset() {
    status_ = CadAbstractionLayer::ValidityStatus::Valid;
    source_->setInvalid(false);
}

} // namespace Ui::Details
