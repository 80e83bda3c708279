// What an operating-system installation on a computer needs to know: the drive it goes onto and how long it takes.
#pragma once

class Item;

// Installation minutes by drive kind.
enum OsInstallMinutes : int { osMinutesM2 = 10, osMinutesSSD = 20, osMinutesOtherDrive = 60 };

// The drive of the computer's tree that takes the system: the first drive that already carries one,
// else the last drive visited; null when the tree has no drive.
Item* findOsDrive(Item& computer);
// Seconds of work to install a system onto the drive.
double osInstallSeconds(const Item& drive);
