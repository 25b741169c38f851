#include "sharekit/ShareFixture.h"

#include "platform/base/Scheduler.h"
#include "support/Paths.h"
#include "support/Waiting.h"

#include <QImage>

#include <random>

void ShareFixture::TearDown() {
    service.cleanTasks();
    EXPECT_EQ(standIn.rejections().join('\n').toStdString(), "");
}

Task ShareFixture::begin(const Sharer& sharer, Method method, const QVariantMap& params) {
    const auto task = std::make_shared<RVKShareTask>(sharer, method, params);
    service.addTask(task);
    service.doTask();
    return task;
}

Task ShareFixture::run(const Sharer& sharer, Method method, const QVariantMap& params) {
    const Task task = begin(sharer, method, params);
    runUntil([&] { return test::hasEnded(*task); });
    return task;
}

void ShareFixture::runUntil(const std::function<bool()>& condition) {
    ASSERT_TRUE(test::waitUntil([&] {
        if (condition())
            return true;
        if (const auto due = base::Scheduler::instance().nextDue())
            clock.advance(*due - base::now());
        return false;
    }));
}

void ShareFixture::reloadAccounts() {
    service.sharers().clear();
    service.loadSharers();
}

QString ShareFixture::photo() {
    const QString path = test::scratchPath("IMG_1.jpg");
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path);
    return path;
}

QString ShareFixture::video(int size) {
    const QString path = test::scratchPath("MOV_1.mov");
    if (base::fileExists(path) && base::fileSize(path) == size)
        return path;
    QByteArray bytes(size, Qt::Uninitialized);
    std::ranges::generate(bytes, [random = std::minstd_rand()]() mutable { return char(random() >> 8); });
    base::writeFile(path, bytes);
    return path;
}
