#pragma once
// The thread-milling program: a helix milled round a vertical axis, external (climbing down, G02) or
// internal (climbing up, G03), with a hob mill (two turns) or a single-point tool (one turn per pitch).

#include <string>

// The texts of the eight input boxes. The checks correct some of them (empty positions become "0",
// negative sizes positive), and the window writes them back into its boxes.
struct ThreadMillBoxes {
    std::string xPos, yPos, depth, zStart, major, toolDia, pitch, feed;
};

enum ThreadMillTool { kHobMill = 0, kSinglePoint = 1 };
enum ThreadMillThread { kExternalThread = 0, kInternalThread = 1 };

// Either one message for the user or the program text; both empty when no tool or thread is chosen.
struct ThreadMillOutcome {
    std::string message;
    std::string program;
};

// Checks and corrects the boxes in the shop's order, then writes the program for the selected tool
// and thread (list positions, -1 for none). The corrections stay even when a later check refuses.
ThreadMillOutcome ThreadMillProgram(ThreadMillBoxes& boxes, int tool, int thread, bool numbered);
