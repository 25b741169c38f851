#include "platform/net/Readers.h"

#include <gtest/gtest.h>

using namespace net;

TEST(Readers, JsonKeepsLargeIdsAndDropsNulls) {
    const QVariant value = readJson(R"({"ids": [null, 1152921504606846977], "gone": null, "a": {"0": "key"}})");
    EXPECT_EQ(valueAt(value, "ids.0").toString(), "1152921504606846977");
    EXPECT_EQ(valueAt(value, "a.0"), "key");
    EXPECT_FALSE(value.toMap().contains("gone"));
    for (const char* path : {"ids.1", "ids.-1", "ids.name", "a.0.0", "b.c"})
        EXPECT_FALSE(valueAt(value, path).isValid()) << path;
}

TEST(Readers, XmlBecomesNestedMaps) {
    const QVariant value = readXml(R"(<?xml version="1.0"?>
        <rsp stat="ok"><yt:name>A &amp; <![CDATA[<B>]]></yt:name><u n="1"/><u n="2"/><u n="3"/></rsp>)");
    EXPECT_EQ(valueAt(value, "rsp.stat"), "ok");
    EXPECT_EQ(valueAt(value, "rsp.yt:name.text"), "A & <B>");
    EXPECT_EQ(valueAt(value, "rsp.u.2.n"), "3");
}

TEST(Readers, DamagedTextReadsAsNothing) {
    for (const QString& text : {QString(), QString("1"), QString("{\"a\":"), QString("<a><b></a>"), QString("<a>"),
                                QString("<a>").repeated(100'000), QString("[").repeated(100'000)}) {
        EXPECT_FALSE(readJson(text).isValid()) << text.left(20).toStdString();
        EXPECT_FALSE(readXml(text).isValid()) << text.left(20).toStdString();
    }
}
