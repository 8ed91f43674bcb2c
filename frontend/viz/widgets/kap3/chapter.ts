// This chapter's widget components: the registry loads this module with the chapter's page, so
// the chapter's widgets travel in one chunk and no other chapter's come along.
export default import.meta.glob('./*.svelte', { eager: true, import: 'default' });
