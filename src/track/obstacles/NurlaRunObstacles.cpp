/*
 * Ties each obstacle kind to two names: the field that holds its template and the name that a
 * placed obstacle bears. One table, indexed by the value of `QNObstacleType`, serves both
 * `Describe` and `ObjectNameOf`. The templates are stored under the same index, so the enum, the
 * table and `m_Templates` must keep one order.
 */
#include "track/obstacles/NurlaRunObstacles.h"

#include "platform/scene/Schema.h"

REGISTER_COMPONENT(NurlaRunObstacles);

namespace {

// Both names are spelled out because one does not follow from the other by a fixed rule:
// `Spring_Platform` goes with "spring", and `Scaffold_H` keeps its capital in "scaffoldH".
struct Kind {
    const char* field;
    const char* objectName;
};

/// In the order of `QNObstacleType`.
constexpr Kind kKinds[]{
    // clang-format off
    {"Avoid_1", "avoid1"}, {"Avoid_2", "avoid2"}, {"Avoid_3", "avoid3"}, {"Avoid_4", "avoid4"}, {"Avoid_5", "avoid5"},
    {"Avoid_6", "avoid6"}, {"Avoid_7", "avoid7"}, {"Avoid_8", "avoid8"}, {"Avoid_9", "avoid9"}, {"Avoid_10", "avoid10"},
    {"Avoid_11", "avoid11"}, {"Jump_1", "jump1"}, {"Jump_2", "jump2"}, {"Jump_3", "jump3"}, {"Jump_4", "jump4"},
    {"Jump_5", "jump5"}, {"Jump_6", "jump6"}, {"Jump_7", "jump7"}, {"Jump_8", "jump8"}, {"Jump_9", "jump9"},
    {"Slide_1", "slide1"}, {"Slide_2", "slide2"}, {"Slide_3", "slide3"}, {"Jump_Slide_1", "jumpslide1"},
    {"Jump_Slide_2", "jumpslide2"}, {"Jump_Slide_3", "jumpslide3"}, {"Ramp_1", "ramp1"}, {"Ramp_2", "ramp2"},
    {"Ramp_3", "ramp3"}, {"Ramp_4", "ramp4"}, {"One_Lane_1", "onelane1"}, {"One_Lane_2", "onelane2"},
    {"One_Lane_3", "onelane3"}, {"Grind_Start", "grindstart"}, {"Grind_Straight", "grindstraight"},
    {"Grind_Short_Left_Turn", "grindshortleftturn"}, {"Grind_Short_Right_Turn", "grindshortrightturn"},
    {"Grind_Up", "grindup"}, {"Grind_Upper_Straight", "grindupperstraight"},
    {"Grind_Upper_Left_Turn", "grindupperleftturn"}, {"Grind_Upper_Right_Turn", "grindupperrightturn"},
    {"Grind_Upper_Down", "grindupperdown"}, {"Long_Bus_2", "longbus2"}, {"Long_Bus_4", "longbus4"},
    {"Long_Bus_6", "longbus6"}, {"Long_Bus_8", "longbus8"}, {"Long_Bus_10", "longbus10"}, {"Long_Bus_12", "longbus12"},
    {"Scaffold_Flat", "scaffoldflat"}, {"Scaffold_Block_Side", "scaffoldblockside"},
    {"Scaffold_Block_Front", "scaffoldblockfront"}, {"Scaffold_Ramp", "scaffoldramp"}, {"Scaffold_H", "scaffoldH"},
    {"Scaffold_Avoid1", "scaffoldavoid1"}, {"Scaffold_Avoid2", "scaffoldavoid2"},
    {"Scaffold_Trigger_Start", "scaffoldtriggerstart"}, {"Scaffold_Trigger_End", "scaffoldtriggerend"},
    {"Spring_Platform", "spring"}, {"Tunnel_Block", "tunnelblock"}, {"Enemy", "enemy"}, {"Slidey", "slidey"},
    // clang-format on
};
// Catches a kind that was added to only one of the two sides. It compares just the counts, so two
// swapped rows would still compile and give both kinds the wrong names and templates.
static_assert(std::size(kKinds) == kObstacleTypeCount);

}  // namespace

void NurlaRunObstacles::Describe(Schema& schema) {
    // Index 11, for example, ties the field `Jump_1` to the twelfth template, after the eleven
    // `Avoid` kinds.
    for (int type = 0; type < kObstacleTypeCount; ++type) schema.Field(kKinds[type].field, m_Templates[type]);
}

const char* NurlaRunObstacles::ObjectNameOf(QNObstacleType type) {
    // The index is not checked, so `type` must be one of the real kinds. The text is a literal and
    // stays valid for the whole run.
    return kKinds[static_cast<int>(type)].objectName;
}
