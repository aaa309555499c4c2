#include "foundation/idioma.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace trelvanto;

TEST(LerIdioma, MissingFileSectionOrKeyGiveEmpty) {
    QTemporaryDir dir;
    const QString f = dir.filePath("x.lng");
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString());
    QFile out(f);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[Messages]\r\n146=Pronto\r\n");
    out.close();
    EXPECT_EQ(LerIdioma("messages", "146", f), QString("Pronto"));
    EXPECT_EQ(LerIdioma("Messages", "999", f), QString());
    EXPECT_EQ(LerIdioma("Forms", "146", f), QString());
}
