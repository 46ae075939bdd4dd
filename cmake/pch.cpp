// Gives the targets that build the shared precompiled headers a source of their own.
