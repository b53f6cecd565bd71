#pragma once

// Values the frame interfaces carry in lists. Only their width is fixed here:
// the tool-event and maintenance-service frames give their values.
enum Enum_BTToolEvent : int;
enum Enum_BTMaintenanceService : int;
