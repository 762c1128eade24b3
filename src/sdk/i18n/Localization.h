#pragma once

#include "engine/Component.h"
#include "sdk/i18n/Configures.h"
#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {

/// What kind of label a `Localization` writes to. The engine has one label for all of `Text`, `SdfText` and
/// `SdfCanvasText`; the last two also force its direction to that of the language.
enum class LocalizationType { Text = 1, LocalizationTextHolder = 2, SdfText = 3, SdfCanvasText = 4 };

/// A component that a `Localization` can write to in place of a label.
class ILocalizationTextHolder {
public:
    virtual ~ILocalizationTextHolder() = default;
    virtual const std::string& GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

/// Keeps its node's label in step with the language: `"Localization": "Home_title"`.
///
/// Fields: "key"; "extName"; "immuneError" (a missing text empties the label instead of being an error);
/// "holderType" (a `LocalizationType` name); "holder" (the label's node, when it is another one);
/// "transformText" (a handler); "fixFont" (no effect).
class Localization : public Component {
public:
    const NullableText& Key() const { return key_; }
    void SetKey(NullableText key);
    const std::string& ExtName() const { return extName_; }
    void SetExtName(std::string extName);
    LocalizationType HolderType() const { return holderType_; }
    void SetHolderType(LocalizationType type) { holderType_ = type; }
    Ref<Node> Holder() const { return holder_; }
    void SetHolder(Ref<Node> holder) { holder_ = holder; }
    /// Goes back to the label of this node, unless the type is `LocalizationTextHolder`.
    void Rebind();

    /// What the label holds; none without a label.
    NullableText GetText() const;
    void SetText(std::string text);
    /// The key's text in the current language.
    std::string LocalizedText() const;

    void RefreshText();
    void OnConfiguresChange(const IConfigures& configures);

    /// While this has listeners, it is raised instead of the label being written. They make what they like
    /// of `LocalizedText`.
    Signal<> transformText;

    void Bind(Fields& f) override;

private:
    void Start() override { RefreshText(); }
    Ref<Node> LabelNode() const;
    ILocalizationTextHolder* CustomHolder() const;

    NullableText key_;
    std::string extName_;
    Ref<Node> holder_;
    LocalizationType holderType_ = LocalizationType::Text;
    bool immuneError_ = false;
    bool fixFont_ = false;
};

void Read(const FieldValue& value, LocalizationType& out);

}  // namespace tricklet::HostSDK
