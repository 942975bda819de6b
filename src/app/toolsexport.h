#pragma once

class ToolsWidget;

// The Tools page's record export, wired from above: the page knows neither the export worker nor its dialog.
// User-interface thread.

// Connects the page's exportrecord to the export worker's writeRecords (queued into the worker's thread).
// Call once per page, after the worker exists.
void connectToolsRecordExport(ToolsWidget *page);

// Installs the Tools pages' RecordExport hook: it runs the one ExportDialog of the Tools pages modally, its
// bar at 0, connected once to the worker (progress and end queued, Cancel direct to on_stopExport).
void installToolsRecordExportHook();
