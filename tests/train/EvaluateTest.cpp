#include "support/Paths.h"
#include "support/Portraits.h"
#include "support/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using test::Expression;

class Evaluate : public testing::Test {
protected:
    Evaluate() { folder_.mkpath("files"); }

    void add(const QImage& picture, bool labelledSmiling) {
        const QString name = QString("%1.png").arg(labels_.count('\n'));
        picture.save(folder_.filePath("files/" + name));
        labels_ += QString("%1,%2,0,0,0\n").arg(name).arg(labelledSmiling);
    }

    test::ProcessResult run(const QStringList& options = {}) {
        QFile file(folder_.filePath("labels.csv"));
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(labels_.toUtf8());
        file.close();
        return test::run(QCoreApplication::applicationDirPath() + "/glimmora-train",
                         QStringList{"evaluate", folder_.path()} + options);
    }

private:
    QDir folder_{test::scratchPath("photos")};
    QString labels_ = "file,smile,yaw,pitch,roll\n";
};

QImage greyPicture(QSize size = {320, 240}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return picture;
}

TEST_F(Evaluate, CountsFoundFacesOtherRectanglesAndAgreeingSmiles) {
    add(test::portrait(Expression::Smiling), true);
    add(test::portrait(Expression::Neutral, {180, 192}), false);
    add(test::portrait(Expression::Neutral), false);
    // Found where it is, though the middle of the frame shows only the wall.
    QImage offCentre = greyPicture();
    test::drawPerson(offCentre, {30, 60, 90, 90}, Expression::Smiling);
    add(offCentre, true);
    add(test::portrait(Expression::Smiling), false);
    // Whichever of the two is taken for the photograph's face, the other is a rectangle too many.
    QImage couple = greyPicture();
    test::drawPerson(couple, {20, 70, 80, 80}, Expression::Smiling);
    test::drawPerson(couple, {220, 70, 80, 80}, Expression::Smiling);
    add(couple, true);

    EXPECT_EQ(run().output, "faces.found 1\nfaces.false 0.1667\nfaces.smile 0.8333\n");
    EXPECT_EQ(run({"held-out"}).output, "faces.found 1\nfaces.false 0\nfaces.smile 0\n");
}

// Moving the seal would let recipes be chosen on photographs that were judged as untouched.
TEST_F(Evaluate, SealsTheSameHalfOfTheHeldOutPhotographs) {
    for (int row = 0; row < 10; ++row) {
        if (row == 4 || row == 9)
            add(test::portrait(Expression::Smiling), row == 9);
        else
            add(greyPicture(), false);
    }
    EXPECT_EQ(run({"checking"}).output, "faces.found 1\nfaces.false 0\nfaces.smile 0\n");
    EXPECT_EQ(run({"untouched"}).output, "faces.found 1\nfaces.false 0\nfaces.smile 1\n");
    EXPECT_EQ(run({"held-out"}).output, "faces.found 1\nfaces.false 0\nfaces.smile 0.5\n");
    EXPECT_EQ(run({"tuning"}).output, "faces.found 0\nfaces.false 0\nfaces.smile 0\n");
}

TEST_F(Evaluate, FailsRatherThanReportOnMissingPictures) {
    EXPECT_EQ(run().status, 1);
    add(QImage(), true);
    const test::ProcessResult result = run();
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errors.contains("1.png"));
    EXPECT_EQ(result.output, "");
}

}  // namespace
