// The members every feature answers (IFeature and IEntity), for the feature kinds of the host.
#pragma once

#include "core/Text.h"
#include "model/Features.h"
#include "objects/BoundObject.h"

#include <algorithm>

namespace swhost {

template <class Model, class... Interfaces>
class FeatureObject
    : public BoundObject<Model, Interfaces..., SldWorks::IFeature, SldWorks::IEntity> {
public:
    using BoundObject<Model, Interfaces..., SldWorks::IFeature, SldWorks::IEntity>::BoundObject;

    // The feature is its own specific feature.
    HRESULT GetSpecificFeature2(IDispatch** retval) override {
        return this->answer(
            "IFeature::GetSpecificFeature2",
            [&] {
                *retval = handOut(this->canonical());
                return S_OK;
            },
            retval);
    }
    HRESULT get_Name(BSTR* retval) override {
        return this->answer(
            "IFeature::get_Name",
            [&] {
                *retval = toBstr(this->object().name);
                return S_OK;
            },
            retval);
    }
    // Features without definition data answer null.
    HRESULT GetDefinition(IDispatch** retval) override {
        return this->answer(
            "IFeature::GetDefinition", [&] { return S_OK; }, retval);
    }
    HRESULT Select2(VARIANT_BOOL Append, LONG Mark, VARIANT_BOOL* retval) override {
        return this->selectThis("IFeature::Select2", Append != VARIANT_FALSE, Mark, retval);
    }
    // A feature inside a suppressed component is suppressed with it.
    HRESULT IsSuppressed(VARIANT_BOOL* retval) override {
        return this->answer(
            "IFeature::IsSuppressed",
            [&] {
                const auto& path = this->boundContext().components;
                const bool suppressed = this->object().suppressed ||
                                        std::any_of(path.begin(), path.end(),
                                                    [](const auto& c) { return c->suppressed; });
                *retval = suppressed ? VARIANT_TRUE : VARIANT_FALSE;
                return S_OK;
            },
            retval);
    }

    HRESULT Select4(VARIANT_BOOL Append, SldWorks::ISelectData* Data,
                    VARIANT_BOOL* retval) override {
        return this->selectThis("IEntity::Select4", Append != VARIANT_FALSE, markOf(Data), retval);
    }
    HRESULT IGetComponent2(SldWorks::IComponent2** retval) override {
        return this->componentThis("IEntity::IGetComponent2", retval);
    }
};

} // namespace swhost
