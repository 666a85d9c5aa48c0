/*
 * Builds the text line of a record: the message is filled and masked first, then appended behind
 * timestamp, level and source.
 */
#include "core/logging/LogRecord.h"

#include "core/logging/LogMessageParser.h"

namespace qx::logging {

std::string formatLogLine(const LogRecord& record) {
    const std::string text = LogMessageParser().parseMessage(record.message, record.params);
    std::string line;
    const std::string_view level = levelName(record.level);
    // The blanks and brackets take 5 characters, which leaves 19 of the 24 for the timestamp's
    // digits.
    line.reserve(text.size() + record.source.size() + level.size() + 24);
    line.append(std::to_string(record.timestamp));
    line.push_back(' ');
    line.append(level);
    line.append(" [");
    line.append(record.source);
    line.append("] ");
    line.append(text);
    return line;
}

}  // namespace qx::logging
