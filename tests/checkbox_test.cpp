// The check box driven the way a user drives it: writes and clicks, and the handler that
// runs on each change.
#include "showactive.h"

#include "platform/checkbox.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using platform::CheckBox;

namespace {

TEST(CheckBox, WritingTheStateFiresOnlyOnAChange) {
    CheckBox box(QStringLiteral("Lens 1 in ?"));
    std::vector<bool> seen;
    box.OnClick = [&](CheckBox* sender) { seen.push_back(sender->Checked()); };
    for (bool state : {false, true, true, false, false, true})
        box.SetChecked(state);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST(CheckBox, AClickTogglesAndFiresAndAHandlerMayUndoIt) {
    QWidget window;
    auto* box = new CheckBox(QStringLiteral("Lens 2 in ?"), &window);
    box->resize(120, 24);
    ShowActive(window);
    bool springBack = false;
    std::vector<bool> seen;
    box->OnClick = [&](CheckBox* sender) {
        seen.push_back(sender->Checked());
        if (springBack && sender->Checked())
            sender->SetChecked(false); // nested: fires again before this returns
    };

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->Checked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    springBack = true;
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

} // namespace
