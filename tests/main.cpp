#include "platform/ui/Application.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const kq::test::Process process;
    QApplication application(argc, argv);
    kq::Application::SetUp();
    return RUN_ALL_TESTS();
}
