// The work queue between the stages of the upload pipeline: order, taking
// everything at once, and closing, which hands out what the queue holds and
// then ends a consumer, also one that is waiting.

#include "upload_pipeline/work_queue.h"

#include <QtTest>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

enum class Take { Pop, TakeAll, TakeAllUntil };

// What one take of `how` hands out: nothing once the queue has ended.
std::optional<std::deque<int>> take(WorkQueue<int>& queue, Take how)
{
    switch (how) {
    case Take::Pop:
        if (std::optional<int> item = queue.pop())
            return std::deque<int>{*item};
        return std::nullopt;
    case Take::TakeAll:
        return queue.takeAll();
    case Take::TakeAllUntil:
        return queue.takeAllUntil(std::chrono::steady_clock::now() + 1h);
    }
    return std::nullopt;
}

void takeColumn()
{
    QTest::addColumn<Take>("how");
    QTest::newRow("pop") << Take::Pop;
    QTest::newRow("takeAll") << Take::TakeAll;
    QTest::newRow("takeAllUntil") << Take::TakeAllUntil;
}

} // namespace

Q_DECLARE_METATYPE(Take)

class TestWorkQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsComeOutInOrderThenTheEnd_data() { takeColumn(); }
    void itemsComeOutInOrderThenTheEnd();
    void closeWakesAWaitingConsumer_data() { takeColumn(); }
    void closeWakesAWaitingConsumer();
    void closedQueueTakesNothingAndHandsOutWhatItHolds();
    void takeAllUntilGivesNothingAtTheDeadline();
};

// A producer on another thread pushes and then closes; the consumer gets
// every item once, in order, and then the end.
void TestWorkQueue::itemsComeOutInOrderThenTheEnd()
{
    QFETCH(Take, how);
    constexpr int Count = 20000;
    WorkQueue<int> queue;
    std::thread producer([&queue] {
        for (int i = 0; i < Count; ++i)
            queue.push(int(i));
        queue.close();
    });
    std::vector<int> received;
    int takes = 0;
    bool ended = false;
    // Bounded: each take hands out at least one item or the end.
    while (takes <= Count) {
        ++takes;
        std::optional<std::deque<int>> items = take(queue, how);
        if (!items) {
            ended = true;
            break;
        }
        QVERIFY(!items->empty());
        received.insert(received.end(), items->begin(), items->end());
    }
    producer.join();
    QVERIFY(ended);
    QCOMPARE(int(received.size()), Count);
    for (int i = 0; i < Count; ++i)
        QCOMPARE(received[size_t(i)], i);
    QCOMPARE(queue.size(), 0);
}

// A consumer waiting on an empty queue returns with the end once it closes.
void TestWorkQueue::closeWakesAWaitingConsumer()
{
    QFETCH(Take, how);
    // Shared, so that a consumer that never wakes can be left behind.
    auto queue = std::make_shared<WorkQueue<int>>();
    auto ended = std::make_shared<std::promise<bool>>();
    std::future<bool> result = ended->get_future();
    std::thread consumer([queue, how, ended] { ended->set_value(!take(*queue, how).has_value()); });
    // Time for the consumer to start waiting; it must not come back before the close.
    QCOMPARE(result.wait_for(50ms), std::future_status::timeout);
    queue->close();
    if (result.wait_for(10s) != std::future_status::ready) {
        consumer.detach();
        QFAIL("the waiting consumer did not wake within 10 s of the close");
    }
    consumer.join();
    QVERIFY(result.get());
}

// Closing stops pushes, not taking: what was pushed before comes out, in
// order, then the end; a refused item stays with its producer.
void TestWorkQueue::closedQueueTakesNothingAndHandsOutWhatItHolds()
{
    WorkQueue<std::unique_ptr<int>> queue;
    QVERIFY(queue.push(std::make_unique<int>(1)));
    QVERIFY(queue.push(std::make_unique<int>(2)));
    queue.close();
    auto refused = std::make_unique<int>(3);
    QVERIFY(!queue.push(std::move(refused)));
    QVERIFY(refused);
    QCOMPARE(*refused, 3);
    QCOMPARE(queue.size(), 2);

    std::optional<std::unique_ptr<int>> first = queue.pop();
    QVERIFY(first && *first);
    QCOMPARE(**first, 1);
    std::optional<std::deque<std::unique_ptr<int>>> rest = queue.takeAll();
    QVERIFY(rest);
    QCOMPARE(rest->size(), size_t(1));
    QCOMPARE(*rest->front(), 2);

    QVERIFY(!queue.pop());
    QVERIFY(!queue.takeAll());
    QVERIFY(!queue.takeAllUntil(std::chrono::steady_clock::now() + 1h));
}

// An open queue with nothing in it gives an empty list at the deadline, not
// the end.
void TestWorkQueue::takeAllUntilGivesNothingAtTheDeadline()
{
    WorkQueue<int> queue;
    const std::optional<std::deque<int>> none = queue.takeAllUntil(std::chrono::steady_clock::now() + 20ms);
    QVERIFY(none);
    QVERIFY(none->empty());
    QVERIFY(queue.push(7));
    const std::optional<std::deque<int>> one = queue.takeAllUntil(std::chrono::steady_clock::now() + 1h);
    QVERIFY(one);
    QCOMPARE(*one, std::deque<int>{7});
}

QTEST_GUILESS_MAIN(TestWorkQueue)
#include "test_work_queue.moc"
