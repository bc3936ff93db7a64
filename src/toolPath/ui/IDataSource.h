// A page control whose content the validation rules judge: it reports every change of its
// content and can show that content as invalid.
#pragma once

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

namespace Ui::Details {

struct IDataSource {
    // Fired with the control itself.
    using ChangedSignal = boost::signals2::signal<void(IDataSource&)>;

    virtual void setInvalid(bool invalid) = 0;
    // The slot runs after those connected before it.
    virtual boost::signals2::connection connect(const ChangedSignal::slot_type& slot) = 0;
    virtual ~IDataSource() = default;
};

} // namespace Ui::Details
