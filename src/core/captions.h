#pragma once
// Every Russian text the core produces, in one place. The window's own captions stay in
// its code. Each algorithm family keeps its texts in its own section below.

namespace uz::captions {

// --- Graph model, templates ---
inline constexpr const char* kKlika = "Клика ";  // followed by the vertex count
inline constexpr const char* kKlika33 = "Клика 3,3";
inline constexpr const char* kPetersen = "Граф Петерсена";

// --- Files ---
// The error of a failed write; %s is the file name. The platform's own text, kept in English.
inline constexpr const char* kUnableToWrite = "Unable to write to %s";

// --- Connectivity, spanning trees, fundamental sets ---

// --- Routes, shortest path, maximum flow ---

// --- Independent and dominating sets, cliques, planarity, colouring ---

// --- Analysis report ---

}  // namespace uz::captions
