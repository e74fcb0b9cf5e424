// Menu frames, error and warning boxes, pauses and stop questions, and the
// routine entry and exit traces.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

// A routine's identity as its frames and boxes print it.
struct RoutineId {
    std::string_view name;
    std::string_view version;
    std::string_view date;
};

void submenuhead(std::string_view name, std::string_view version, std::string_view date);
void mainmenuhead(std::string_view name, std::string_view version, std::string_view date);
void menutail();
void errorhead(std::string_view name, std::string_view version, std::string_view date);
void errortail00();
void errortail01(int32_t iflag);
void errorstop(int32_t level);
void warninghead(std::string_view name, std::string_view version, std::string_view date);
void warningtail00();
void warningtail0();
void subhead(std::string_view name, std::string_view version, std::string_view date);
void subtail(std::string_view name, std::string_view version, std::string_view date);
void sorryface();

inline void submenuhead(const RoutineId& id) { submenuhead(id.name, id.version, id.date); }
inline void mainmenuhead(const RoutineId& id) { mainmenuhead(id.name, id.version, id.date); }
inline void errorhead(const RoutineId& id) { errorhead(id.name, id.version, id.date); }
inline void warninghead(const RoutineId& id) { warninghead(id.name, id.version, id.date); }
inline void subhead(const RoutineId& id) { subhead(id.name, id.version, id.date); }
inline void subtail(const RoutineId& id) { subtail(id.name, id.version, id.date); }

// The Return pause of the box tails (reads the error input unit).
void return_pause();

}  // namespace console
