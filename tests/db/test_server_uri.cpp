// The address of a server register: built from what the user types, read back into the
// connection form, and remembered without a password.
#include "database.h"
#include "server_uri.h"
#include "test_engine.h"

#include <gtest/gtest.h>

using namespace palvik;

TEST(ServerUri, BuiltFromItsPartsAndReadBack) {
    const struct {
        db::ServerPlace place;
        const char* uri;
    } cases[] = {
        {{"db.firma.ee", 5433, "palvik", "mari"}, "postgresql://mari@db.firma.ee:5433/palvik"},
        {{"db.firma.ee", 0, "palvik", ""}, "postgresql://db.firma.ee/palvik"},
        {{"", 0, "palvik", "mari"}, "postgresql://mari@/palvik"},
        {{"/run/postgresql", 0, "vara", "mari"}, "postgresql://mari@/vara?host=/run/postgresql"},
        {{"/tmp/pg sock", 5544, "vara", ""}, "postgresql:///vara?host=/tmp/pg%20sock&port=5544"},
        // Letters, @, : and / in a name are encoded, not read as separators.
        {{"server", 0, "Vara/ÕÄ", "mari@firma:x"},
         "postgresql://mari%40firma%3Ax@server/Vara%2F%C3%95%C3%84"},
        {{"::1", 5432, "palvik", "mari"}, "postgresql://mari@[::1]:5432/palvik"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db::serverUri(c.place), QString::fromUtf8(c.uri));
        EXPECT_TRUE(db::isServerUri(db::serverUri(c.place)));
        const db::ServerPlace back = db::serverPlace(QString::fromUtf8(c.uri));
        EXPECT_EQ(back.host, c.place.host) << c.uri;
        EXPECT_EQ(back.port, c.place.port) << c.uri;
        EXPECT_EQ(back.database, c.place.database) << c.uri;
        EXPECT_EQ(back.user, c.place.user) << c.uri;
    }
}

TEST(ServerUri, APasswordIsNeverKept) {
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"postgresql://mari:salajane@db/palvik", "postgresql://mari@db/palvik"},
        {"postgresql://mari:sala@jane@db:5432/palvik?sslmode=require",
         "postgresql://mari@db:5432/palvik?sslmode=require"},
        {"postgres://db/palvik?password=salajane&sslmode=disable",
         "postgres://db/palvik?sslmode=disable"},
        {"postgresql://mari@/palvik?host=/run/pg&PASSWORD=x",
         "postgresql://mari@/palvik?host=/run/pg"},
        // libpq takes a "?" before the "@" as part of the password; a parameter's name may be
        // percent-encoded.
        {"postgresql://anna:ka?la@server/palvik", "postgresql://anna@server/palvik"},
        {"postgresql://anna:ka?la@server", "postgresql://anna@server"},
        {"postgresql://server/palvik?pass%77ord=x&sslmode=disable",
         "postgresql://server/palvik?sslmode=disable"},
        {"postgresql://server?user=a@b&password=x", "postgresql://server?user=a@b"},
        {"/home/mari/Vara:2013.kvx", "/home/mari/Vara:2013.kvx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::withoutPassword(QString::fromUtf8(c.given)), QString::fromUtf8(c.kept))
            << c.given;
    const db::ServerPlace place = db::serverPlace("postgresql://mari:salajane@db/palvik");
    EXPECT_EQ(place.user, "mari");
    EXPECT_FALSE(db::serverUri(place).contains("salajane"));

    // libpq's message on a URI it cannot read repeats the URI; no server is needed for it.
    db::Database d;
    QString error;
    EXPECT_FALSE(d.open("postgresql://mari:salajane@[::1/palvik", db::Database::OpenMode::ReadWrite,
                        &error));
    EXPECT_TRUE(error.contains("mari@[::1/palvik")) << error.toStdString();
    EXPECT_FALSE(error.contains("salajane")) << error.toStdString();
}

TEST(ServerUri, TheBuiltAddressReachesTheServer) {
    PALVIK_SERVER_REGISTER_ONLY("a connection to the test server");
    const db::ServerPlace place{qEnvironmentVariable("PALVIK_TEST_PGHOST"), 0, "palvik", "palvik"};
    db::Database d;
    QString error;
    ASSERT_TRUE(d.open(db::serverUri(place), db::Database::OpenMode::ReadWrite, &error))
        << qPrintable(error);
    EXPECT_EQ(d.value("SELECT current_user").toString(), "palvik");
}
