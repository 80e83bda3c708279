// Easing curves of animations, x running from 0 to 1.
#pragma once

// Pulls back below 0, then overshoots 1, on both ends.
double easeInOutBack(double x);
// Overshoots 1 before settling.
double easeOutBack(double x);
float easeInSine(float x);
float easeOutSine(float x);
