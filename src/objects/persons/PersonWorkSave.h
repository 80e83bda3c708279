// What a person of a facility was doing when the game was saved, in its save node: optional keys, each written
// only when it differs from what a load starts from without it (so older saves load as before).
#pragma once

class Facility;
class ItemNumbers;
class Person;
class Storage;

// Adds the person's exact position, walk, route ahead, job type and item, and warning to its node. A job item no
// longer in the facility is not written, nor the walk to it: the person's next step would drop both.
void savePersonWork(Storage& node, const Person& person, const Facility& where, const ItemNumbers& numbers);
// Reads them back into a person loaded on that facility's floor (its board already loaded). A walk or route off
// the floor, a route with more links than the floor has tiles or leaving a tile twice, an unknown job type or a
// job item the facility lacks is dropped, logged: the person stands where it was saved and looks for work afresh.
void loadPersonWork(const Storage& node, Person& person, Facility& where, const ItemNumbers& numbers);
