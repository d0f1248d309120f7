#pragma once

struct SessionPlan;

// What the menu's level selection and garage store before the gameplay scene
// loads: the mode, level list 0, the level and the vehicle. A locked vehicle
// is refused with a line saying how to unlock it (the garage would not offer
// it); false then, and nothing is stored.
bool storeMenuChoices(const SessionPlan& plan);
