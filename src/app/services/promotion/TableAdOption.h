#pragma once

#include "app/services/promotion/AdOptionBase.h"
#include "engine/draw/Image.h"

namespace tricklet {

/// The small promotion card, "Promotion/TableAdOption". It downloads no picture.
class TableAdOption : public AdOptionBase {
public:
    void Init(AdData data) { Show(std::move(data)); }
    void Bind(Fields& f) override;

private:
    Ref<Image> rawImage;
};

}  // namespace tricklet
