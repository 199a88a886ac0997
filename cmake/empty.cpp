// Placeholder for a folder whose subsystem has no sources yet.
