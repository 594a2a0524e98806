#include "platform/desktop.h"

#include <gtest/gtest.h>

namespace {

// Only pages on the web are handed to the browser; anything else a feed or
// a page could smuggle in as a link is refused.
TEST(Desktop, OnlyHttpAndHttpsCountAsWebAddresses)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org/news/1", true},
        {"https://example.org/?q=%E3%81%82", true},
        {"  HTTPS://EXAMPLE.ORG/  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"http:///no-host", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(Desktop::isWebAddress(QString::fromLatin1(address)), web) << address;
}

} // namespace
