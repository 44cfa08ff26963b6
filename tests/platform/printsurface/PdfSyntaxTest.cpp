// Whether a number writes as zero is asked for every glyph the PDF places; the quick answer must be the
// one rounding the number as it is written gives, right at the halves where rounding turns. A number far
// past any page still writes as a number.

#include "platform/printsurface/pdf/PdfSyntax.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform::pdf;

namespace {

TEST(PdfSyntax, WrittenAsZeroIsWhatTheWrittenNumberSays)
{
    const double values[] = {0.0, -0.0, 0.004, 0.005, 0.0049999, -0.005, -0.0049999, 0.0051, 0.05, -0.05, 0.049999,
                             0.5, 1.0, -1e-9, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    for (const int decimals : {1, 2, 3}) {
        for (const double value : values) {
            char text[kMaxNumberLength];
            *WriteNumber(text, value, decimals) = '\0';
            EXPECT_EQ(WrittenAsZero(value, decimals), AsWritten(value, decimals) == 0)
                << value << " with " << decimals << " decimals";
            EXPECT_EQ(WrittenAsZero(value, decimals), std::string(text) == "0") << value << " written " << text;
            EXPECT_EQ(std::string(text).find_first_not_of("-.0123456789"), std::string::npos) << text;
        }
    }
}

} // namespace
