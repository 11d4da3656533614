// An exception that leaves an event handler is shown, and the program goes on.
#include "database.h"
#include "palvik_application.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using palvik::app::PalvikApplication;

TEST(LastResort, AThrowingHandlerIsShownAndTheProgramGoesOn) {
    auto* app = static_cast<PalvikApplication*>(qApp);
    QStringList shown;
    app->setErrorBox([&](const QString& m) { shown << m; });

    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     [] { throw palvik::db::DbError("no such table: PV_Puudub"); });
    QObject context;
    QTimer::singleShot(0, &context, [] { throw std::runtime_error("katki"); });
    QTimer::singleShot(0, &context, [] { throw palvik::db::BusyCancelled(); });
    QTimer::singleShot(0, &context, [] { throw 42; });
    QMetaObject::invokeMethod(&button, "click", Qt::QueuedConnection);
    bool later = false;
    QTimer::singleShot(5, &context, [&] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 2000));

    // A user who gave up waiting for the register has been told already.
    EXPECT_EQ(shown, QStringList({"katki", "Tundmatu viga.", "no such table: PV_Puudub"}));
}

int main(int argc, char** argv) {
    PalvikApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
