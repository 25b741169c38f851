#pragma once

#include "screens/share/targets/ChooseCell.h"
#include "sharekit/models/RVKTopic.h"

/// A topic as it will stand in the message.
class RVKTopicChooseCell : public share::ChooseCell {
public:
    RVKTopicChooseCell() : ChooseCell("RVKFeature_TopicCheck2Off.png", "RVKFeature_TopicCheck2On.png", kNameLeft) {}
    void show(const RVKTopic& topic) { nameLabel().setText(topic.topicValue()); }

private:
    static constexpr double kNameLeft = 52;
};
