/*
 * Checks the order and the membership rules of HttpClientQueue. The fixture adds five clients with
 * mixed priorities, and the tests read back the order, the log lines, the head, and the effect of
 * removing and cancelling. Clients are matched by object and not by URL.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/HttpClientQueue.h"
#include "net/WWWClient.h"
#include "platform/testing/LogCapture.h"

namespace WWWKit {
namespace {

using Priority = HttpClientQueue::QueuePriority;

// Each call makes a new object, so two clients with the same name have equal URLs but are
// different entries to the queue.
std::shared_ptr<WWWClient> Client(const std::string& name) {
  return std::make_shared<WWWClient>(nullptr, "https://api.example.test/" + name, WWWClient::HttpMethod::POST);
}

// Cuts off the common URL prefix, leaving the short names in queue order.
std::vector<std::string> Order(const HttpClientQueue& queue) {
  std::vector<std::string> urls;
  for (const auto& e : queue.entries()) urls.push_back(e.WWWClient()->Url().substr(std::string("https://api.example.test/").size()));
  return urls;
}

class HttpClientQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"E1", "E2", "E3", "E4", "E5"}) clients.push_back(Client(name));
    const Priority priorities[] = {Priority::Normal, Priority::Normal, Priority::High, Priority::Low, Priority::Medium};
    // The queue grows as E1; E1 E2; E3 E1 E2; E3 E1 E2 E4; E3 E5 E1 E2 E4. Equal priorities keep
    // their order of arrival.
    for (size_t i = 0; i < clients.size(); ++i) queue.Add(clients[i], priorities[i]);
  }
  // As a member it exists before SetUp runs, so it captures the lines of the five Add calls.
  eng::testing::LogCapture log;
  std::vector<std::shared_ptr<WWWClient>> clients;
  HttpClientQueue queue;
};

TEST_F(HttpClientQueueTest, AddInsertsBeforeTheFirstLowerPriorityAndLogsTheIndex) {
  EXPECT_EQ(Order(queue), (std::vector<std::string>{"E3", "E5", "E1", "E2", "E4"}));
  const std::vector<std::string> expected = {
      "add queue: https://api.example.test/E1\npriority:Normal add:0",
      "add queue: https://api.example.test/E2\npriority:Normal add:1",
      "add queue: https://api.example.test/E3\npriority:High add:0",
      "add queue: https://api.example.test/E4\npriority:Low add:3",
      "add queue: https://api.example.test/E5\npriority:Medium add:1",
  };
  std::vector<std::string> lines;
  for (const auto& line : log.Take())
    if (line.type == eng::LogType::Log) lines.push_back(line.message);
  EXPECT_EQ(lines, expected);
}

TEST_F(HttpClientQueueTest, HeadAndWaiting) {
  ASSERT_TRUE(queue.Get().has_value());
  // Get only looks at the head: repeated calls give the same entry and the queue stays filled.
  EXPECT_EQ(queue.Get()->WWWClient(), clients[2]);
  EXPECT_EQ(queue.Get()->Priority(), Priority::High);
  // Waiting means being queued behind the head, so the head itself is not waiting, nor is a client
  // in an empty queue.
  EXPECT_FALSE(queue.IsWait(clients[2]));
  EXPECT_TRUE(queue.IsWait(clients[0]));
  EXPECT_FALSE(queue.IsNone());

  HttpClientQueue empty;
  EXPECT_TRUE(empty.IsNone());
  EXPECT_FALSE(empty.Get().has_value());
  EXPECT_FALSE(empty.IsWait(clients[0]));
}

TEST_F(HttpClientQueueTest, RemoveTakesThatVeryClientOnly) {
  queue.Remove(clients[1]);
  EXPECT_EQ(Order(queue), (std::vector<std::string>{"E3", "E5", "E1", "E4"}));
  // Same URL, another client: not in the queue.
  queue.Remove(Client("E1"));
  // Removing a client that has already gone changes nothing.
  queue.Remove(clients[1]);
  EXPECT_EQ(Order(queue), (std::vector<std::string>{"E3", "E5", "E1", "E4"}));
}

TEST_F(HttpClientQueueTest, AllCancelFlagsEveryClientAndEmpties) {
  // Never added to the queue, so its flag must stay clear.
  auto outside = Client("outside");
  queue.AllCancel();
  EXPECT_TRUE(queue.IsNone());
  for (const auto& c : clients) EXPECT_TRUE(c->IsCancel());
  EXPECT_FALSE(outside->IsCancel());
}

}  // namespace
}  // namespace WWWKit
