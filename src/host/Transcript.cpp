/*
 * Turns a binary record into one line of readable text, with the key deciding which fields to
 * expect. All reads move the same `WireReader` forward, so each case has to name its fields in
 * exactly the order in which they lie in the record. A record that is too short shows up as zeros
 * and empty texts, and a key without a case gives an empty line.
 */
#include "host/Transcript.h"

#include <sstream>

#include "host/HostKeys.h"

namespace tricklet::Host {
namespace {

/// Calls `element` for each element of a list that is present.
template <class Element>
void ForEach(WireReader& in, Element element) {
    // A flag precedes each element. An absent one consists of that flag alone, so nothing more may
    // be read for it.
    for (std::size_t left = in.Count(); left > 0; --left) {
        if (in.Flag()) element();
    }
}

// The text, the integer and the real number all travel whatever the type says. All three must be
// read before choosing, or the next element would start in the middle of this one.
void DescribeTypedValue(WireReader& in, std::ostream& out) {
    out << in.Text() << '=';
    const std::int32_t type = in.Int();
    const std::string text = in.Text();
    const std::int32_t integer = in.Int();
    const float real = in.Float();
    switch (type) {
        case 1: out << integer; break;
        case 2: out << real; break;
        default: out << text;
    }
}

}  // namespace

std::string DescribeRecord(std::int32_t key, ByteView record) {
    // Without this, an empty record would print made-up values, such as "0" for `kListAds`.
    if (record.empty()) return {};
    WireReader in(record);
    std::ostringstream out;
    out << std::boolalpha;
    switch (key) {
        case Key::kShowInterstitial:
        case Key::kShowIncentiveVideo:
        case Key::kShowBanner:
        case Key::kHideBanner:
        case Key::kFeedback:
        case Key::kRate:
        case Key::kGetOnlineParam:
        case Key::kIsAppInstalled: out << in.Text(); break;
        case Key::kGetBannerHeight: out << in.Flag(); break;
        case Key::kListAds:
        case Key::kCaptureFilePath: out << in.Int(); break;
        case Key::kEvent: out << in.Int() << ' ' << in.Text(); break;
        case Key::kEventWithPairs:
            out << in.Int() << ' ' << in.Text();
            // This list has a presence flag of its own in front of its count, unlike the one in
            // `kDepthLevel`. The `<<` chain is evaluated from left to right, so the name is read
            // before its value.
            if (in.Flag()) ForEach(in, [&] { out << ' ' << in.Text() << '=' << in.Text(); });
            break;
        case Key::kListAdClicked:
            out << in.Int() << ' ' << in.Text() << ' ' << in.Text() << ' ' << in.Text();
            break;
        case Key::kDepthVideoOffer: out << in.Text() << ' ' << in.Flag(); break;
        case Key::kDepthLevel:
            out << in.Text() << ' ' << in.Int() << ' ' << in.Int();
            ForEach(in, [&] { out << ' ' << in.Text(); });
            out << ' ' << in.Int();
            break;
        case Key::kAnalyticsContext: out << in.Text() << ' ' << in.Text() << ' ' << in.Int(); break;
        case Key::kAnalyticsEvent:
            ForEach(in, [&] {
                // No field comes before this list, so the blank is written only once something
                // stands in the line: "a=1 b=2".
                if (out.tellp() > 0) out << ' ';
                DescribeTypedValue(in, out);
            });
            break;
    }
    return out.str();
}

}  // namespace tricklet::Host
