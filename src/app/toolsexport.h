#pragma once

class ToolsWidget;

// The Tools page's record export, wired from above: the page knows neither the export worker nor its dialog.
// User-interface thread.

// Installs the Tools pages' record export: every page built from then on hands its exportrecord to the
// export worker's writeRecords (queued into the worker's thread, the worker looked up at the click, so a
// page built before the worker exports too), and the RecordExport hook runs the one ExportDialog of the
// Tools pages modally, its bar at 0, connected once to the worker (progress and end queued, Cancel direct
// to on_stopExport).
void installToolsRecordExportHook();
