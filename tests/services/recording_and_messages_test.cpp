/*
 * Checks two thin services by their side effects. RecordingService is judged by the calls that
 * reach the fake Java side, MessageListener by the lines it writes to the log.
 */
#include "services/message_listener.h"
#include "services/recording_service.h"
#include "services_test.h"

namespace {

using RecordingServiceTest = ServicesTest;

TEST_F(RecordingServiceTest, StartAndStopCallTheActivity) {
    RecordingService::startRecording();
    RecordingService::stopRecording();
    ASSERT_EQ(java.calls.size(), 2u);
    EXPECT_EQ(java.calls[0].classPath, "velmora/AppActivity");
    EXPECT_EQ(java.calls[0].method, "nativeStartRecording");
    EXPECT_EQ(java.calls[1].method, "nativeStopRecording");
    EXPECT_EQ(java.calls[1].signature, "()V");

    // With the method reported missing, the call must return quietly and add nothing to the two
    // calls already recorded.
    java.missing = {"nativeStartRecording"};
    RecordingService::startRecording();
    EXPECT_EQ(java.calls.size(), 2u);
}

TEST(MessageListenerTest, LogsTheMessageFieldsThatAreSetAndTheDataInOrder) {
    MessageListener listener;
    PushMessage message;
    message.from = "sender-1";
    message.message_id = "m-77";
    // Given as b, a but logged as a, b: the order expected is that of the keys.
    message.data = {{"b", "2"}, {"a", "1"}};
    LogCapture log;
    listener.OnMessage(message);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Recieved a new message", "from: sender-1",
                                                     "message_id: m-77", "data:", "  a: 1", "  b: 2"}));

    log.clear();
    listener.OnMessage(PushMessage{});
    // Fields left unset give no line at all, not even the "data:" heading.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Recieved a new message"});
}

TEST(MessageListenerTest, TheRegistrationTokenIsNeverLogged) {
    MessageListener listener;
    LogCapture log;
    listener.OnTokenReceived("secret-token-123");
    // Exactly one line proves that the arrival is logged, so the next check cannot pass on an
    // empty log.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(log.contains("secret-token-123"));
}

}  // namespace
