// The person's step through game time, until the day cycle is built.
#include "core/Trace.h"
#include "objects/persons/Person.h"

void Person::update(double t0, double t1, Facility& where) {
  TRACE("Person::update");
  (void)t0;
  (void)t1;
  (void)where;
  updates++;
  lastUpdate = ++updateSerial;
  mustUpdateOn = nextWakeUp;
}
